#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QListView>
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

// The progress log of a screen: a read-only list of the model's lines with a vertical scroll bar.
//   log->append(QStringLiteral("Dados Validados com Sucesso!"), ui::ProgressLog::kGreen);
//   log->flush();  // shows what was appended and keeps the last line in view
class ProgressLog : public QListView {
    Q_OBJECT
public:
    static constexpr QRgb kGreen = qRgb(0, 128, 0);
    static constexpr QRgb kRed = qRgb(255, 0, 0);

    explicit ProgressLog(QWidget* parent = nullptr);

    void append(QStringView text, QColor colour) { m_lines.append(text, colour); }
    void clear() { m_lines.clear(); }
    void flush();
    const ProgressLogModel& lines() const { return m_lines; }

private:
    ProgressLogModel m_lines;
};

}  // namespace ui
