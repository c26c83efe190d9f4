#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QListView>
#include <unordered_map>
#include <vector>

namespace ui {

// The lines of a run's progress log: plain text (never markup, since the texts come from files and the
// database), each in a colour, bold unless black. A long run writes hundreds of thousands of lines, so
// their texts share one buffer, and appended lines reach the views only when publish() tells them, which
// lets the run choose how often the screen repaints.
class ProgressLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // One line per line of `text` (ended by CR LF, LF or CR).
    void append(QStringView text, QColor colour);
    void clear();
    // Announces the lines appended since the last call.
    void publish();

    int lineCount() const { return int(m_lines.size()); }  // published or not
    QString text(int line) const;
    QColor colour(int line) const { return QColor::fromRgb(m_lines[size_t(line)].colour); }
    bool bold(int line) const { return colour(line) != QColor(Qt::black); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Line {
        qsizetype offset;
        qsizetype length;
        QRgb colour;
    };
    QString m_text;
    std::vector<Line> m_lines;
    int m_published = 0;
};

// What a log view shows of the published lines: each line cut into rows that fit the view's width (at word
// boundaries, inside a word only when the word alone is wider), so a long message reads whole instead of
// ending at the edge. Every row is one text line high, which keeps the view laying out any number of rows
// at once; only a line wider than the view is laid out as text, and each line's width is measured once.
class ProgressLogRows : public QAbstractListModel {
    Q_OBJECT
public:
    ProgressLogRows(const ProgressLogModel& lines, QObject* parent = nullptr);

    // The font the rows are drawn in (bold for coloured lines) and the width their text may take; a change
    // cuts every line again.
    void setFont(const QFont& font);
    void setWidth(qreal width);

    // The line a row shows part of.
    int lineOf(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Piece {
        int start;
        int length;
    };
    void cutAll();
    void cutLines(int first, int last);
    std::vector<Piece> cut(const QString& text, bool bold) const;
    int rowsOf(int line) const;

    const ProgressLogModel& m_lines;
    QFont m_font;
    QFont m_boldFont;
    qreal m_width = 0;
    std::vector<int> m_firstRow{0};  // per line, and one past the last line: the number of rows
    std::vector<float> m_advance;    // per line, in m_font or m_boldFont
    std::unordered_map<int, std::vector<Piece>> m_pieces;  // the lines cut into several rows
};

// The progress log of a screen: a read-only list of the model's lines with a vertical scroll bar; a line
// wider than the log wraps onto the rows below it.
//   log->append(QStringLiteral("Dados Validados com Sucesso!"), ui::ProgressLog::kGreen);
//   log->flush();  // shows what was appended and keeps the last line in view
// The lines as written (one entry per line however it wraps) are the property "lines", for readers that
// do not link this class (the host's automation).
class ProgressLog : public QListView {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* lines READ lineModel CONSTANT)
public:
    static constexpr QRgb kGreen = qRgb(0, 128, 0);
    static constexpr QRgb kRed = qRgb(255, 0, 0);

    explicit ProgressLog(QWidget* parent = nullptr);

    void append(QStringView text, QColor colour) { m_lines.append(text, colour); }
    void clear() { m_lines.clear(); }
    void flush();
    const ProgressLogModel& lines() const { return m_lines; }
    const ProgressLogRows& rows() const { return m_rows; }
    QAbstractItemModel* lineModel() { return &m_lines; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Cuts the lines again for the viewport's width, keeping the last line in view when it was.
    void fitRows();

    ProgressLogModel m_lines;
    ProgressLogRows m_rows;
};

}  // namespace ui
