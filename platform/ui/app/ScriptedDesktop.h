#pragma once

#include <QPageLayout>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "Desktop.h"
#include "PrintableDocument.h"

namespace ui {

// A desktop that answers from queues instead of a user, and records what the library showed. Used by the
// tests and by the host's automation mode.
//
//   ui::ScriptedDesktop desktop;
//   ui::DesktopOverride use(desktop);
//   desktop.answerMessage(ui::ModalResult::Yes);                       // the next question
//   desktop.answerModal([](QDialog& w) { clickButton(w, "B_Sair"); });  // act inside the next modal window
//
// Answers are taken in order, one queue per kind of request. A message box with a single button needs no
// answer when its queue is empty; any other request without an answer, or an answer that does not fit the
// request, throws ScriptError (recorded first, so the test can see what was shown).
class ScriptedDesktop : public Desktop {
public:
    struct ScriptError : std::logic_error {
        using std::logic_error::logic_error;
    };

    struct ShownMessage {
        MessageKind kind;
        QString caption;
        QString text;
        std::vector<ModalResult> buttons;
        QStringList buttonCaptions;
        ModalResult answer;
    };

    // A report previewed or printed: captured as a PDF file in the desktop's temporary folder, never sent to
    // a printer.
    struct ReportOutput {
        bool preview;  // false: printed on the default printer
        QString title;
        QPageLayout pageLayout;
        QString pdfPath;
    };
    // Runs while the report is alive, after it was captured (the test looks at the report itself).
    using ReportInspector = std::function<void(PrintableDocument&)>;

    struct ShownModal {
        QString objectName;
        QString windowTitle;
        ModalResult result;
    };

    // Runs while the modal window is shown; it must close the window (done(), a click on a closing button).
    using ModalScript = std::function<void(QDialog&)>;

    ScriptedDesktop();
    ~ScriptedDesktop() override;

    void answerMessage(ModalResult answer);
    void answerFileDialog(const QString& path);  // empty: the user cancels
    // The window is shown (its show handlers run) and closed with window.done(result).
    void answerModal(ModalResult result);
    void answerModal(ModalScript script);
    void setShellOpenSucceeds(bool succeeds) { m_shellOpenSucceeds = succeeds; }
    void setReportInspector(ReportInspector inspector) { m_reportInspector = std::move(inspector); }

    const std::vector<ShownMessage>& messages() const { return m_messages; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    const std::vector<ShownModal>& modals() const { return m_modals; }
    const std::vector<ReportOutput>& reports() const { return m_reports; }
    QString clipboardText() const { return m_clipboard; }
    const QStringList& openedFiles() const { return m_openedFiles; }
    CursorShape cursor() const { return m_cursor; }
    int cursorChanges() const { return m_cursorChanges; }
    int pendingMessageRuns() const { return m_pendingMessageRuns; }
    // Answers queued but not used yet, of all kinds.
    size_t unusedAnswers() const;

    ModalResult showMessage(const MessageBox& box) override;
    QString getOpenFileName(const FileDialogRequest& request) override;
    ModalResult showModal(QDialog& window) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    bool openWithShell(const QString& path) override;
    QString temporaryFolder() override;
    void setCursor(CursorShape shape) override;
    void processPendingMessages() override;
    void previewReport(PrintableDocument& document) override;
    void printReport(PrintableDocument& document) override;

private:
    std::deque<ModalResult> m_messageAnswers;
    std::deque<QString> m_fileAnswers;
    std::deque<std::variant<ModalResult, ModalScript>> m_modalAnswers;
    std::vector<ShownMessage> m_messages;
    std::vector<FileDialogRequest> m_fileDialogs;
    std::vector<ShownModal> m_modals;
    std::vector<ReportOutput> m_reports;
    ReportInspector m_reportInspector;
    QString m_clipboard;
    QStringList m_openedFiles;
    bool m_shellOpenSucceeds = true;
    CursorShape m_cursor = CursorShape::Default;
    int m_cursorChanges = 0;
    int m_pendingMessageRuns = 0;
    QTemporaryDir m_temporaryFolder;

    void captureReport(PrintableDocument& document, bool preview);
};

}  // namespace ui
