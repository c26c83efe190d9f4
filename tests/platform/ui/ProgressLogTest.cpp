/*
 * Checks the progress log. Appended text is split into lines held by a lines model, each with a
 * colour and a bold flag, and these are shown only after flush. A second rows model wraps each
 * line into rows that fit the viewport width and maps each row back to its line with lineOf.
 * Resizing rewraps the rows, clear empties both models, and the lines model stays one entry per
 * written line.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "UiTestFixture.h"
#include "platform/ui/widgets/ProgressLog.h"

namespace {

// Reads the display text of every row of the lines model, in order.
QStringList shown(const ui::ProgressLogModel& model) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row).data().toString();
    return lines;
}

}  // namespace

using ProgressLogTest = UiTest;

TEST_F(ProgressLogTest, LinesReachTheViewWhenPublishedOnePerLineOfText) {
    ui::ProgressLog log;
    log.append(u"Iniciando", QColor(ui::ProgressLog::kGreen));
    // \r, \r\n and \n each end a line, and the trailing \n leaves an empty line, so the three
    // appends make six lines.
    log.append(u"- primeira\r- segunda\r\n- terceira\n", QColor(ui::ProgressLog::kRed));
    // The text is shown as written, tags included.
    log.append(u"<b>sem marcação</b>", Qt::black);
    EXPECT_EQ(log.lines().rowCount(), 0);  // nothing shown before the run says so
    EXPECT_EQ(log.lines().lineCount(), 6);
    log.flush();
    EXPECT_EQ(shown(log.lines()),
              (QStringList{"Iniciando", "- primeira", "- segunda", "- terceira", "", "<b>sem marcação</b>"}));
    const QModelIndex error = log.lines().index(1);
    // A red line reads back as pure red and bold.
    EXPECT_EQ(error.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(error.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(log.lines().index(5).data(Qt::FontRole).value<QFont>().bold());  // black is regular

    log.clear();
    EXPECT_EQ(log.lines().rowCount(), 0);
    // An empty append still makes one empty line.
    log.append(u"", QColor(ui::ProgressLog::kGreen));
    log.flush();
    EXPECT_EQ(shown(log.lines()), QStringList{QString()});
}

TEST_F(ProgressLogTest, ALineWiderThanTheLogWrapsOntoRowsThatFitAndReadBackAsTheLine) {
    ui::ProgressLog log;
    log.resize(260, 200);
    log.show();
    const QString message = QStringLiteral(
        "Falha no Processamento, Erro: ORA-20001: Linha 2 do abastecimento sem material correspondente "
        "configurado na Aba Parâmetros da Tela Principal.");
    const QString word(120, u'x');  // no blank to wrap at: cut inside the word
    log.append(u"curta", QColor(ui::ProgressLog::kGreen));
    log.append(message, QColor(ui::ProgressLog::kRed));
    log.append(word, Qt::black);
    log.flush();

    const ui::ProgressLogRows& rows = log.rows();
    // More than three rows means at least one of the three lines wrapped.
    ASSERT_GT(rows.rowCount(), 3);
    const int width = log.viewport()->width();
    QStringList joined(3);
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex shown = rows.index(row);
        const int line = rows.lineOf(row);
        // The rows of one line concatenate back to its exact text, so wrapping neither drops nor
        // adds characters.
        joined[line] += shown.data().toString();
        EXPECT_EQ(shown.data(Qt::ForegroundRole).value<QColor>(), log.lines().colour(line));
        QFont font = log.font();
        font.setBold(log.lines().bold(line));
        // Blanks at a wrap point are trimmed before the width check; font and boldness follow the
        // row's line.
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown.data().toString().trimmed()), width)
            << row << " " << shown.data().toString().toStdString();
    }
    EXPECT_EQ(joined, (QStringList{QStringLiteral("curta"), message, word}));
    EXPECT_EQ(rows.lineOf(0), 0);
    EXPECT_EQ(rows.lineOf(1), 1);
    EXPECT_EQ(rows.lineOf(rows.rowCount() - 1), 2);
    // The lines as written stay one entry each, for whoever reads the log rather than looks at it.
    EXPECT_EQ(log.lines().rowCount(), 3);
    // The lines model is also exposed as a Qt property named "lines".
    EXPECT_EQ(log.property("lines").value<QAbstractItemModel*>(), &log.lines());

    // Wide enough again, every line is one row; lines appended later are cut at the width of the day.
    log.resize(3000, 200);
    EXPECT_EQ(rows.rowCount(), 3);
    log.resize(260, 200);
    const int before = rows.rowCount();
    log.append(message, QColor(ui::ProgressLog::kRed));
    log.flush();
    // One more line appended at 260 pixels wide adds more than one row.
    EXPECT_GT(rows.rowCount(), before + 1);
    log.clear();
    EXPECT_EQ(rows.rowCount(), 0);
}
