#pragma once

#include <QString>

#include "MessageBox.h"
#include "ModalResult.h"

class QDialog;

namespace ui {

class PrintableDocument;

enum class CursorShape { Default, SqlWait };

// What an open-file dialog asks: its title, the folder it starts in and a Qt name filter
// ("Arquivo de Abastecimento (*.txt)").
struct FileDialogRequest {
    QString title;
    QString folder;
    QString filter;
};

// Everything the library asks of the desktop goes through this one seam, so that tests and the host's
// automation mode can answer it (ScriptedDesktop) where the user would (QtDesktop). No screen calls
// QMessageBox, QFileDialog, QClipboard, QDesktopServices, QDialog::exec or the override cursor itself.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows a message box (see messageDlg, which builds it) and returns the result of the button pressed.
    virtual ModalResult showMessage(const MessageBox& box) = 0;

    // Asks for one existing file to open; an empty string when the user cancels.
    virtual QString getOpenFileName(const FileDialogRequest& request) = 0;

    // Shows `window` modally and returns how it was closed: the result given to window.done(), Cancel when it
    // was closed without one. The caller keeps the window; release it afterwards (see releaseWindow).
    virtual ModalResult showModal(QDialog& window) = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // Opens a file with the desktop's "open" action for its type; false when that failed.
    virtual bool openWithShell(const QString& path) = 0;

    // A folder of the library's own for temporary files (created on first use, removed at exit).
    virtual QString temporaryFolder() = 0;

    // The mouse cursor of the whole application; use SqlWaitCursor rather than calling this.
    virtual void setCursor(CursorShape shape) = 0;

    // Handles the window messages waiting in the queue (repaints, clicks) and returns.
    virtual void processPendingMessages() = 0;

    // Shows a report in a preview window, from which the user prints it or saves it as PDF; returns when the
    // preview closes.
    virtual void previewReport(PrintableDocument& document);

    // Prints a report on the default printer at once, without a dialog.
    virtual void printReport(PrintableDocument& document);
};

// The desktop of the process: the one set by setDesktop, else the Qt desktop.
Desktop& desktop();

// Makes `desktop` the current one (not owned; nullptr goes back to the Qt desktop).
void setDesktop(Desktop* desktop);

// Makes a desktop current for the life of this object, then restores the previous one.
class DesktopOverride {
public:
    explicit DesktopOverride(Desktop& desktop);
    ~DesktopOverride();
    DesktopOverride(const DesktopOverride&) = delete;
    DesktopOverride& operator=(const DesktopOverride&) = delete;

private:
    Desktop* m_previous;
};

// Shows the SQL-wait cursor for the life of this object and then the default cursor, also when an exception
// leaves the scope:   { ui::SqlWaitCursor wait; query.open(); }
class SqlWaitCursor {
public:
    SqlWaitCursor();
    ~SqlWaitCursor();
    SqlWaitCursor(const SqlWaitCursor&) = delete;
    SqlWaitCursor& operator=(const SqlWaitCursor&) = delete;

private:
    Desktop& m_desktop;
};

}  // namespace ui
