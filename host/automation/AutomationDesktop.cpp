/*
 * Implements the desktop for scripted runs. Message boxes and file dialogs take their answers from
 * FIFO queues the runner fills. A modal window runs the runner's callback while it is shown.
 * Reports become numbered PDF files. Each interaction is echoed to the output stream. A missing or
 * wrong answer goes to the failure callback, and the call still returns something the plug-in can
 * carry on with.
 */
#include "AutomationDesktop.h"

#include <QCoreApplication>
#include <QDialog>
#include <algorithm>

#include "Script.h"
#include "platform/ui/app/PrintableDocument.h"

namespace automation {

namespace {

// Information, and any value the switch does not list, falls through to "information".
QString kindName(ui::MessageKind kind) {
    switch (kind) {
        case ui::MessageKind::Warning:
            return QStringLiteral("warning");
        case ui::MessageKind::Error:
            return QStringLiteral("error");
        case ui::MessageKind::Confirmation:
            return QStringLiteral("confirmation");
        case ui::MessageKind::Information:
            break;
    }
    return QStringLiteral("information");
}

}  // namespace

AutomationDesktop::AutomationDesktop(QTextStream& out, QDir reportFolder, Failure fail)
    : m_out(out), m_reportFolder(std::move(reportFolder)), m_fail(std::move(fail)) {}

// The text is recorded before the answer is checked, so "expect message" also sees a box the
// script failed to answer.
ui::ModalResult AutomationDesktop::showMessage(const ui::MessageBox& box) {
    m_out << "message " << kindName(box.kind) << ": " << scriptText(box.text) << Qt::endl;
    m_lastMessage = box.text;
    if (m_answers.empty()) {
        m_fail(QStringLiteral("no answer for the message \"%1\"").arg(scriptText(box.text)));
        return box.escapeResult;
    }
    // The answer is taken off the queue even when it turns out not to be a button of this box, so
    // the next box does not receive it.
    const ui::ModalResult answer = m_answers.front();
    m_answers.pop_front();
    const bool isButton =
        std::any_of(box.buttons.begin(), box.buttons.end(),
                    [answer](const ui::MessageBoxButton& button) { return button.result == answer; });
    if (!isButton) {
        m_fail(QStringLiteral("the answer is not a button of the message \"%1\"").arg(scriptText(box.text)));
        return box.escapeResult;
    }
    return answer;
}

QString AutomationDesktop::getOpenFileName(const ui::FileDialogRequest& request) {
    m_out << "file dialog: " << request.title << Qt::endl;
    // An empty queue returns an empty path, the same value a cancelled dialog gives.
    if (m_files.empty()) {
        m_fail(QStringLiteral("no answer for the file dialog \"%1\"").arg(request.title));
        return {};
    }
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

ui::ModalResult AutomationDesktop::showModal(QDialog& window) {
    m_out << "window " << window.objectName() << ": " << window.windowTitle() << Qt::endl;
    // Cleared before showing, so a result left from an earlier showing of the same window is not
    // reported.
    window.setResult(0);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    // Lets the window paint and settle before the script's steps look for its widgets.
    QCoreApplication::processEvents();
    if (m_whileModal) m_whileModal(window);
    // What the script left open is closed as its exit button would close it.
    if (window.isVisible()) window.close();
    // close() can be refused by the window's close handling; hide() makes sure the window is gone
    // before its result is read.
    if (window.isVisible()) window.hide();
    const ui::ModalResult result = ui::modalResultFromDialog(window.result());
    m_out << "closed " << window.objectName() << ": " << ui::nameOf(result) << Qt::endl;
    return result;
}

void AutomationDesktop::setClipboardText(const QString& text) {
    m_out << "clipboard: " << scriptText(text) << Qt::endl;
}

bool AutomationDesktop::openWithShell(const QString& path) {
    m_out << "open: " << path << Qt::endl;
    return true;
}

QString AutomationDesktop::temporaryFolder() {
    return m_temporaryFolder.path();
}

void AutomationDesktop::processPendingMessages() {
    QCoreApplication::processEvents();
}

void AutomationDesktop::previewReport(ui::PrintableDocument& document) {
    keepReport(document);
}

void AutomationDesktop::printReport(ui::PrintableDocument& document) {
    keepReport(document);
}

// Numbered in the order the script made them, so a script's reports never overwrite each other.
void AutomationDesktop::keepReport(ui::PrintableDocument& document) {
    // m_reports is pre-incremented, so the first report is relatorio-1.pdf and the second
    // relatorio-2.pdf.
    const QString path = m_reportFolder.filePath(QStringLiteral("relatorio-%1.pdf").arg(++m_reports));
    ui::writePdf(document, path);
    m_out << "report: " << path << Qt::endl;
}

}  // namespace automation
