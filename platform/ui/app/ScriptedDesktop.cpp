/*
 * Stands in for the user with three first-in, first-out queues: message answers, file paths and
 * modal answers, each consumed from the front by the matching request. Every request is recorded
 * in a vector that tests read back. Reports are never printed: both preview and print write the
 * document to a numbered PDF in the desktop's own temporary folder, then hand the live document to
 * an optional inspector. A request that cannot be answered throws ScriptError. Messages and file
 * dialogs are recorded before the throw; modal windows are recorded only once they close properly.
 */
#include "ScriptedDesktop.h"

#include <QCoreApplication>
#include <QDialog>
#include <algorithm>

namespace ui {

namespace {

std::string quoted(const QString& text) {
    return ('"' + text + '"').toStdString();
}

}  // namespace

ScriptedDesktop::ScriptedDesktop() = default;
ScriptedDesktop::~ScriptedDesktop() = default;

// Answers are queued in call order; the next message box takes the oldest one.
void ScriptedDesktop::answerMessage(ModalResult answer) {
    m_messageAnswers.push_back(answer);
}

void ScriptedDesktop::answerFileDialog(const QString& path) {
    m_fileAnswers.push_back(path);
}

void ScriptedDesktop::answerModal(ModalResult result) {
    m_modalAnswers.emplace_back(result);
}

void ScriptedDesktop::answerModal(ModalScript script) {
    m_modalAnswers.emplace_back(std::move(script));
}

// Counts only the three answer queues, not the recordings.
size_t ScriptedDesktop::unusedAnswers() const {
    return m_messageAnswers.size() + m_fileAnswers.size() + m_modalAnswers.size();
}

ModalResult ScriptedDesktop::showMessage(const MessageBox& box) {
    ShownMessage shown{box.kind, box.title, box.text, {}, {}, ModalResult::None};
    for (const MessageBoxButton& button : box.buttons) {
        shown.buttons.push_back(button.result);
        shown.buttonCaptions << button.caption;
    }
    // A queued answer always wins, even for a box with one button. Only with the queue empty does
    // a lone button answer itself: an OK-only box returns OK, while a Yes/No box throws.
    if (!m_messageAnswers.empty()) {
        shown.answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
    } else if (shown.buttons.size() == 1) {
        shown.answer = shown.buttons.front();
    }
    // Recorded before either check, so messages() also shows the box that made the script fail.
    m_messages.push_back(shown);
    if (shown.answer == ModalResult::None)
        throw ScriptError("no answer scripted for the message " + quoted(box.text));
    // The answer has already been taken from the queue at this point. For example, Yes queued for
    // an OK-only box throws, and that Yes is used up.
    if (std::find(shown.buttons.begin(), shown.buttons.end(), shown.answer) == shown.buttons.end())
        throw ScriptError("the scripted answer " + std::to_string(toInt(shown.answer)) +
                          " is not a button of the message " + quoted(box.text));
    return shown.answer;
}

QString ScriptedDesktop::getOpenFileName(const FileDialogRequest& request) {
    m_fileDialogs.push_back(request);
    if (m_fileAnswers.empty())
        throw ScriptError("no answer scripted for the file dialog " + quoted(request.title));
    // An empty queued path is returned as it is, which the caller reads as a cancel.
    QString answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

ModalResult ScriptedDesktop::showModal(QDialog& window) {
    const QString name = window.objectName();
    if (m_modalAnswers.empty()) throw ScriptError("no answer scripted for the modal window " + quoted(name));
    auto answer = std::move(m_modalAnswers.front());
    m_modalAnswers.pop_front();

    // Reset first, so the recorded result comes only from how this run closed the window.
    window.setResult(0);
    // Shown without an event loop of its own; the script or done() must hide it again before this
    // method continues.
    window.show();
    if (const auto* result = std::get_if<ModalResult>(&answer))
        window.done(toInt(*result));
    else
        std::get<ModalScript>(answer)(window);
    // Hidden before throwing so the window does not stay on screen; such a window is not added to
    // modals().
    if (window.isVisible()) {
        window.hide();
        throw ScriptError("the script left the modal window " + quoted(name) + " open");
    }
    const ModalResult result = modalResultFromDialog(window.result());
    m_modals.push_back({name, window.windowTitle(), result});
    return result;
}

bool ScriptedDesktop::openWithShell(const QString& path) {
    m_openedFiles << path;
    return m_shellOpenSucceeds;
}

QString ScriptedDesktop::temporaryFolder() {
    return m_temporaryFolder.path();
}

// Counts every call, including repeats of the same shape.
void ScriptedDesktop::setCursor(CursorShape shape) {
    m_cursor = shape;
    ++m_cursorChanges;
}

void ScriptedDesktop::processPendingMessages() {
    ++m_pendingMessageRuns;
    // Still runs Qt's pending events, so work posted by the screens happens as it would on screen.
    QCoreApplication::processEvents();
}

void ScriptedDesktop::previewReport(PrintableDocument& document) {
    captureReport(document, true);
}

void ScriptedDesktop::printReport(PrintableDocument& document) {
    captureReport(document, false);
}

void ScriptedDesktop::captureReport(PrintableDocument& document, bool preview) {
    // The number is the count of captured reports plus one, so the first capture writes
    // report-1.pdf. A failed writePdf adds no entry, so the next capture reuses the same number.
    const QString path = QStringLiteral("%1/report-%2.pdf").arg(temporaryFolder()).arg(m_reports.size() + 1);
    writePdf(document, path);
    m_reports.push_back({preview, document.documentTitle(), document.pageLayout(), path});
    // The inspector runs after the entry is added, so it can already find this report in
    // reports().
    if (m_reportInspector) m_reportInspector(document);
}

}  // namespace ui
