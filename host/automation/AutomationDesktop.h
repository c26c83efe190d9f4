#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <deque>
#include <functional>
#include <optional>

#include "platform/ui/app/Desktop.h"

namespace automation {

// The desktop the host hands the plug-in when a script drives it. Every message box, question and file
// dialog is printed as "message <kind>: <text>" (or "file dialog: <title>") and answered from the script's
// queue; one without an answer is a failure of the script (it then gets the answer Esc would give, so the
// windows can close). A modal window is shown and the script's steps run inside it until it closes. A report
// previewed or printed is kept as a PDF file in the script's folder (the database's) and printed as
// "report: <path>", never sent to a printer.
class AutomationDesktop : public ui::Desktop {
public:
    using Failure = std::function<void(const QString& why)>;
    using WhileModal = std::function<void(QDialog& window)>;

    AutomationDesktop(QTextStream& out, QDir reportFolder, Failure fail);

    void setWhileModal(WhileModal whileModal) { m_whileModal = std::move(whileModal); }

    void queueAnswer(ui::ModalResult answer) { m_answers.push_back(answer); }
    void queueFile(const QString& path) { m_files.push_back(path); }  // empty: the user cancels

    // The text of the last message box shown, line breaks as in the box.
    std::optional<QString> lastMessage() const { return m_lastMessage; }
    // Whether the queues still hold answers nothing has asked for.
    bool hasUnusedAnswers() const { return !m_answers.empty() || !m_files.empty(); }

    ui::ModalResult showMessage(const ui::MessageBox& box) override;
    QString getOpenFileName(const ui::FileDialogRequest& request) override;
    ui::ModalResult showModal(QDialog& window) override;
    void setClipboardText(const QString& text) override;
    bool openWithShell(const QString& path) override;
    QString temporaryFolder() override;
    void setCursor(ui::CursorShape) override {}
    void processPendingMessages() override;
    void previewReport(ui::PrintableDocument& document) override;
    void printReport(ui::PrintableDocument& document) override;

private:
    void keepReport(ui::PrintableDocument& document);

    QTextStream& m_out;
    QDir m_reportFolder;
    int m_reports = 0;
    Failure m_fail;
    WhileModal m_whileModal;
    std::deque<ui::ModalResult> m_answers;
    std::deque<QString> m_files;
    std::optional<QString> m_lastMessage;
    QTemporaryDir m_temporaryFolder;
};

}  // namespace automation
