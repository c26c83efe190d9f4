#pragma once

#include <QTemporaryDir>
#include <memory>

#include "Desktop.h"

namespace ui {

// The desktop of a user at the screen: Qt's message box, file dialog, clipboard and desktop services.
class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    ModalResult showMessage(const MessageBox& box) override;
    QString getOpenFileName(const FileDialogRequest& request) override;
    ModalResult showModal(QDialog& window) override;
    void setClipboardText(const QString& text) override;
    bool openWithShell(const QString& path) override;
    QString temporaryFolder() override;
    void setCursor(CursorShape shape) override;
    void processPendingMessages() override;
    void previewReport(PrintableDocument& document) override;
    void printReport(PrintableDocument& document) override;

private:
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
    bool m_cursorOverridden = false;
};

}  // namespace ui
