/*
 * Keeps a progress log as one text buffer plus a vector of (offset, length, colour) entries and
 * shows it in a read-only list view. Lines join the model silently; publish() later announces the
 * unannounced tail as one row insertion, and the view's flush() calls it, lays out and scrolls to
 * the bottom.
 */
#include "ProgressLog.h"

#include <QFont>

namespace ui {

void ProgressLogModel::append(QStringView text, QColor colour) {
    // A text of several lines (messages joined by carriage returns) shows as several lines.
    qsizetype start = 0;
    // The loop runs one past the end so the last piece is stored too. A trailing break yields a
    // final empty line, so "a\n" gives "a" and "", and an empty text gives one empty line.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        // The offset points into m_text, which holds the lines with their breaks removed.
        m_lines.push_back({m_text.size(), i - start, colour.rgb()});
        m_text.append(text.sliced(start, i - start));
        // CR LF is one break, so "a\r\nb" gives two lines and not three.
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
}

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
            font.setBold(colour(index.row()) != QColor(Qt::black));
            return font;
        }
        default:
            return {};
    }
}

ProgressLog::ProgressLog(QWidget* parent) : QListView(parent) {
    setModel(&m_lines);
    setUniformItemSizes(true);  // lays out any number of lines at once
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextElideMode(Qt::ElideNone);
}

void ProgressLog::flush() {
    m_lines.publish();
    executeDelayedItemsLayout();  // the scroll range must know the new lines
    scrollToBottom();
}

}  // namespace ui
