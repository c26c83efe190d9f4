#include <gtest/gtest.h>

#include <QFont>

#include "UiTestFixture.h"
#include "platform/ui/ProgressLog.h"

namespace {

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
    log.append(u"- primeira\r- segunda\r\n- terceira\n", QColor(ui::ProgressLog::kRed));
    log.append(u"<b>sem marcação</b>", Qt::black);
    EXPECT_EQ(log.lines().rowCount(), 0);  // nothing shown before the run says so
    EXPECT_EQ(log.lines().lineCount(), 6);
    log.flush();
    EXPECT_EQ(shown(log.lines()),
              (QStringList{"Iniciando", "- primeira", "- segunda", "- terceira", "", "<b>sem marcação</b>"}));
    const QModelIndex error = log.lines().index(1);
    EXPECT_EQ(error.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(error.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(log.lines().index(5).data(Qt::FontRole).value<QFont>().bold());  // black is regular

    log.clear();
    EXPECT_EQ(log.lines().rowCount(), 0);
    log.append(u"", QColor(ui::ProgressLog::kGreen));
    log.flush();
    EXPECT_EQ(shown(log.lines()), QStringList{QString()});
}
