#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>
#include <QTextStream>
#include <QWidget>
#include <vector>

#include "AutomationDesktop.h"
#include "Script.h"

namespace automation {

// Runs a script's steps against the library's real windows, as they open: the steps after the one that
// opened a modal window run inside it, until it closes. Each step is printed before it runs; the first one
// that fails prints its line and why, and no step runs after it.
class ScriptRunner {
public:
    // Relative screenshot paths are taken from `folder`.
    ScriptRunner(std::vector<Step> steps, QTextStream& out, QDir folder);

    // The desktop to hand the plug-in: its modal windows run the script.
    AutomationDesktop& desktop() { return m_desktop; }

    // Runs the steps that only queue answers, so that a message shown before any window has its answer.
    void runLeadingAnswers();
    // Runs steps until the script ends or fails, or `window` (when given) is no longer visible. Steps name
    // objects in `window` first.
    void run(QWidget* window = nullptr);

    // Grabs the active window to `path` when the script has run out of steps (once).
    void setFinalScreenshot(const QString& path) { m_finalScreenshot = path; }

    bool failed() const { return m_failed; }
    bool finished() const { return m_next >= m_steps.size(); }

private:
    struct StepFailure {
        QString why;
    };

    void execute(const Step& step);
    void fail(const QString& why);
    [[noreturn]] static void refuse(const QString& why);

    QWidget* activeWindow() const;
    QObject& object(const Step& step) const;
    template <class T>
    T& widget(const Step& step) const;
    void requireUsable(const QWidget& widget, const Step& step) const;
    void settle() const;
    void focus(QWidget& widget, const Step& step) const;
    void screenshot(const QString& path);
    void grab(const Step& step);

    void click(const Step& step);
    void type(const Step& step);
    void choose(const Step& step);
    void check(const Step& step);
    void key(const Step& step);
    void page(const Step& step);
    void row(const Step& step);
    void cell(const Step& step);
    void answer(const Step& step);
    void dump(const Step& step);
    void expectMessage(const Step& step);
    void expectState(const Step& step);
    void expectText(const Step& step);
    void close(const Step& step);

    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_currentLine = 0;
    bool m_failed = false;
    QTextStream& m_out;
    QDir m_folder;
    AutomationDesktop m_desktop;
    std::vector<QPointer<QWidget>> m_windows;  // the windows run() is running in, innermost last
    QString m_finalScreenshot;
};

}  // namespace automation
