#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QStringView>
#include <chrono>

class QProgressBar;

namespace db {
class DataSource;
}
namespace ui {
class ProgressLog;
}

namespace epta {

// What the user sees of one run of the detail screen (an import, a validation, processing or undo): the log
// lines, the bar and the lines grid, which follows the rows the run adds. They are brought up to date at most
// every kRepaintInterval, and pending window messages are handled then, so a run of a hundred thousand lines
// costs what its lines cost, not what repainting them would. The grid is held for the run's life.
class RunProgress {
public:
    static constexpr std::chrono::milliseconds kRepaintInterval{200};

    RunProgress(ui::ProgressLog& log, QProgressBar& bar, db::DataSource& lines);
    ~RunProgress();  // shows the final state
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void log(QStringView text, QColor colour);
    // The bar restarts at 0 of `maximum` steps; a run of no steps shows an idle bar, never Qt's busy one.
    void restart(int maximum);
    void step();
    // A run of one step (processing, undo) that is done: the bar full.
    void complete();
    // Brings everything up to date now.
    void show();

private:
    void showWhenDue();

    ui::ProgressLog& m_log;
    QProgressBar& m_bar;
    db::DataSource& m_lines;
    int m_value = 0;
    QElapsedTimer m_sinceShown;
};

}  // namespace epta
