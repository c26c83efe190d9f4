/*
 * Keeps a run's log in two stacked list models. ProgressLogModel stores appended lines in one
 * shared text buffer and exposes them to views only when publish() is called. ProgressLogRows
 * follows its row signals to cut each published line into rows that fit a width, keeping a running
 * row total per line. ProgressLog is the list view over the rows model: flush() publishes and
 * scrolls to the end, and resize or font changes feed the new width and font back into the rows
 * model.
 */
#include "ProgressLog.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

namespace ui {

void ProgressLogModel::append(QStringView text, QColor colour) {
    // A text of several lines (messages joined by carriage returns) shows as several lines.
    qsizetype start = 0;
    // Splits at each CR or LF, the loop running one past the end to close the last line. "a\r\nb"
    // stores "a" and "b" as two entries, with CR LF skipped as one break, and an empty text stores
    // one empty line. Only line text goes into m_text, so offsets are contiguous.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        m_lines.push_back({m_text.size(), i - start, colour.rgb()});
        m_text.append(text.sliced(start, i - start));
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
}

// Also releases the buffer's memory, which a long run grows large; m_published drops to 0 inside
// the reset, so views see an empty model.
void ProgressLogModel::clear() {
    beginResetModel();
    m_text.clear();
    m_text.squeeze();
    m_lines.clear();
    m_lines.shrink_to_fit();
    m_published = 0;
    endResetModel();
}

void ProgressLogModel::publish() {
    const int count = lineCount();
    if (count == m_published) return;
    // The range runs from the first unpublished line to the last; m_published changes between
    // begin and end, so rowCount reports the new count once the insertion is announced.
    beginInsertRows({}, m_published, count - 1);
    m_published = count;
    endInsertRows();
}

QString ProgressLogModel::text(int line) const {
    const Line& entry = m_lines[size_t(line)];
    return m_text.sliced(entry.offset, entry.length);
}

int ProgressLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_published;
}

QVariant ProgressLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_published) return {};
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row());
        case Qt::ForegroundRole:
            return colour(index.row());
        case Qt::FontRole: {
            QFont font;
            font.setBold(bold(index.row()));
            return font;
        }
        default:
            return {};
    }
}

ProgressLogRows::ProgressLogRows(const ProgressLogModel& lines, QObject* parent)
    : QAbstractListModel(parent), m_lines(lines) {
    m_boldFont.setBold(true);
    // rows holds the total before the new lines; cutLines appends their row counts, and the
    // difference is announced as one inserted range at the end.
    connect(&lines, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        const int rows = m_firstRow.back();
        cutLines(first, last);
        if (m_firstRow.back() == rows) return;
        beginInsertRows({}, rows, m_firstRow.back() - 1);
        endInsertRows();
    });
    connect(&lines, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    // Widths and cuts are dropped because after a reset line numbers name other texts; the line
    // model has no published lines here, so nothing is cut.
    connect(&lines, &QAbstractItemModel::modelReset, this, [this] {
        m_firstRow.assign(1, 0);
        m_advance.clear();
        m_advance.shrink_to_fit();
        m_pieces.clear();
        cutLines(0, m_lines.rowCount() - 1);
        endResetModel();
    });
}

void ProgressLogRows::setFont(const QFont& font) {
    if (font == m_font) return;
    m_font = font;
    m_boldFont = font;
    m_boldFont.setBold(true);
    m_advance.clear();  // measured in the old font
    cutAll();
}

void ProgressLogRows::setWidth(qreal width) {
    if (width == m_width) return;
    m_width = width;
    cutAll();
}

void ProgressLogRows::cutAll() {
    beginResetModel();
    m_firstRow.assign(1, 0);
    m_pieces.clear();
    cutLines(0, m_lines.rowCount() - 1);
    endResetModel();
}

// Assumes lines arrive in order after the last one cut: a width is pushed for a line that has none
// yet, and m_firstRow gains one entry per line. A line is laid out only when wider than a positive
// width, and it stays one row if the layout still gives a single piece.
void ProgressLogRows::cutLines(int first, int last) {
    for (int line = first; line <= last; ++line) {
        if (size_t(line) >= m_advance.size()) {
            const QFontMetricsF metrics(m_lines.bold(line) ? m_boldFont : m_font);
            m_advance.push_back(float(metrics.horizontalAdvance(m_lines.text(line))));
        }
        if (m_advance[size_t(line)] > m_width && m_width > 0) {
            std::vector<Piece> pieces = cut(m_lines.text(line), m_lines.bold(line));
            if (pieces.size() > 1) m_pieces.emplace(line, std::move(pieces));
        }
        m_firstRow.push_back(m_firstRow.back() + rowsOf(line));
    }
}

std::vector<ProgressLogRows::Piece> ProgressLogRows::cut(const QString& text, bool bold) const {
    QTextLayout layout(text, bold ? m_boldFont : m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<Piece> pieces;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(m_width);
        pieces.push_back({row.textStart(), row.textLength()});
    }
    layout.endLayout();
    return pieces;
}

int ProgressLogRows::rowsOf(int line) const {
    const auto cutLine = m_pieces.find(line);
    return cutLine == m_pieces.end() ? 1 : int(cutLine->second.size());
}

int ProgressLogRows::lineOf(int row) const {
    return int(std::upper_bound(m_firstRow.begin(), m_firstRow.end(), row) - m_firstRow.begin()) - 1;
}

int ProgressLogRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_firstRow.back();
}

QVariant ProgressLogRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int line = lineOf(index.row());
    // Colour and bold come from the line model, so every row of a wrapped line looks the same.
    if (role != Qt::DisplayRole) return m_lines.data(m_lines.index(line), role);
    const auto cutLine = m_pieces.find(line);
    if (cutLine == m_pieces.end()) return m_lines.text(line);
    // Index within the line's pieces: row 3 of a line starting at row 1 shows piece 2.
    const Piece& piece = cutLine->second[size_t(index.row() - m_firstRow[size_t(line)])];
    return m_lines.text(line).mid(piece.start, piece.length);
}

// m_lines is declared before m_rows, so it exists when m_rows binds to it and connects to its
// signals.
ProgressLog::ProgressLog(QWidget* parent) : QListView(parent), m_rows(m_lines) {
    m_rows.setFont(font());
    setModel(&m_rows);
    setUniformItemSizes(true);  // lays out any number of rows at once
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long lines wrap
    setTextElideMode(Qt::ElideNone);
}

void ProgressLog::flush() {
    m_lines.publish();
    executeDelayedItemsLayout();  // the scroll range must know the new lines
    scrollToBottom();
}

void ProgressLog::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitRows();
}

void ProgressLog::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitRows();
}

void ProgressLog::fitRows() {
    // Read before the re-cut, which changes the row count and so the scroll range.
    const bool atBottom = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    // The item delegate keeps this margin on each side of a row's text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    m_rows.setFont(font());
    // The width left after both margins and one more pixel, never below 1: a 400 px viewport with
    // a 3 px margin gives 393.
    m_rows.setWidth(std::max(1, viewport()->width() - 2 * margin - 1));
    if (!atBottom) return;
    executeDelayedItemsLayout();
    scrollToBottom();
}

}  // namespace ui
