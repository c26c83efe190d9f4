/*
 * Throttles the updates of the log, the bar and the lines grid during a run. The constructor holds
 * the grid's controls and starts the timer, and the destructor flushes and releases them. Any exit
 * from the scope, exceptions included, therefore leaves the grid released and the bar at its last
 * value. log and step repaint only once the interval has passed, while show and complete repaint
 * at once.
 */
#include "RunProgress.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/db/DataSource.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/widgets/ProgressLog.h"

namespace epta {

RunProgress::RunProgress(ui::ProgressLog& log, QProgressBar& bar, db::DataSource& lines)
    : m_log(log), m_bar(bar), m_lines(lines) {
    m_lines.holdControls();
    m_sinceShown.start();
}

RunProgress::~RunProgress() {
    m_log.flush();
    m_bar.setValue(m_value);
    m_lines.releaseControls();
}

void RunProgress::log(QStringView text, QColor colour) {
    m_log.append(text, colour);
    showWhenDue();
}

void RunProgress::restart(int maximum) {
    m_value = 0;
    // A bar whose maximum equals its minimum animates as busy, and would stay so on later openings.
    m_bar.setRange(0, std::max(maximum, 1));
    m_bar.setValue(0);
}

void RunProgress::complete() {
    // Uses the maximum that restart last set.
    m_value = m_bar.maximum();
    show();
}

void RunProgress::step() {
    ++m_value;
    showWhenDue();
}

void RunProgress::show() {
    m_log.flush();
    // More steps than restart's count are clamped, so the bar stops at full.
    m_bar.setValue(std::min(m_value, m_bar.maximum()));
    m_lines.catchUpControls();
    ui::desktop().processPendingMessages();
    // The interval is measured from the last repaint, not from the last step.
    m_sinceShown.restart();
}

void RunProgress::showWhenDue() {
    if (m_sinceShown.hasExpired(kRepaintInterval.count())) show();
}

}  // namespace epta
