/*
 * Implements the Desktop interface with real Qt dialogs and application services, each dialog
 * opening over the currently active window. Two pieces of state last across calls: a temporary
 * folder created on first request and kept until the desktop is destroyed, and a flag recording
 * whether this desktop has a wait cursor override in place. Reports go through PrintableDocument:
 * the printer is first set to the document's title and page layout, then paintPages draws on it.
 */
#include "QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <map>

#include <stdexcept>
#include "Guard.h"
#include "PrintableDocument.h"

namespace ui {

namespace {

// A value outside the four kinds leaves the switch and gets no icon.
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

ModalResult QtDesktop::showMessage(const MessageBox& box) {
    QMessageBox dialog(iconOf(box.kind), box.title, box.text, QMessageBox::NoButton,
                       QApplication::activeWindow());
    // Each caption is added with ActionRole, so the box shows only the screen's buttons. The map
    // leads the pressed button back to the result the screen attached to it.
    std::map<QAbstractButton*, ModalResult> results;
    for (const MessageBoxButton& button : box.buttons) {
        QPushButton* pushButton = dialog.addButton(button.caption, QMessageBox::ActionRole);
        results[pushButton] = button.result;
        // When several buttons carry the default or escape result, the last one wins, because each
        // match replaces the one before.
        if (button.result == box.defaultResult) dialog.setDefaultButton(pushButton);
        if (button.result == box.escapeResult) dialog.setEscapeButton(pushButton);
    }
    dialog.exec();
    // When no listed button was pressed, for example when the box is closed from its title bar,
    // the lookup finds nothing and the escape result is returned.
    const auto pressed = results.find(dialog.clickedButton());
    return pressed == results.end() ? box.escapeResult : pressed->second;
}

QString QtDesktop::getOpenFileName(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, request.folder,
                                        request.filter);
}

ModalResult QtDesktop::showModal(QDialog& window) {
    return modalResultFromDialog(window.exec());
}

void QtDesktop::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool QtDesktop::openWithShell(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The folder is created on the first call and reused afterwards; QTemporaryDir replaces the XXXXXX
// with a unique name and removes the folder with its contents when the desktop is destroyed.
QString QtDesktop::temporaryFolder() {
    if (!m_temporaryFolder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/nubra-XXXXXX"));
        // On failure m_temporaryFolder stays empty, so a later call tries to create the folder
        // again.
        if (!folder->isValid())
            throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta temporária: %1")
                                         .arg(folder->errorString())
                                         .toStdString());
        m_temporaryFolder = std::move(folder);
    }
    return m_temporaryFolder->path();
}

void QtDesktop::setCursor(CursorShape shape) {
    // Absolute, not nested: the default shape always ends any wait, as the screens expect.
    if (shape == CursorShape::SqlWait && !m_cursorOverridden) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorOverridden = true;
    } else if (shape == CursorShape::Default && m_cursorOverridden) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
}

void QtDesktop::processPendingMessages() {
    // Handles only the events already pending, without waiting for new ones.
    QCoreApplication::processEvents();
}

// The preview opens maximised and fitted to the page; beside Qt's own commands it saves the report as PDF.
void QtDesktop::previewReport(PrintableDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.documentTitle());
    printer.setPageLayout(document.pageLayout());
    QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
    preview.setWindowTitle(document.documentTitle());
    // paintRequested fires each time the preview rebuilds its pages, so paintPages may run several
    // times on the same document.
    guardedConnect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&document](QPrinter* device) { document.paintPages(*device); });
    // Both lookups reach into the dialog's own child widgets; when one is not found, fitting the
    // page or adding the PDF command is skipped.
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->fitInView();
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        guardedConnect(
            toolBar->addAction(QStringLiteral("PDF")), &QAction::triggered, &preview, [&preview, &document] {
                // The save dialog opens over the preview and proposes the title plus ".pdf". A
                // cancel gives an empty path, and nothing is written.
                const QString path = QFileDialog::getSaveFileName(&preview, preview.windowTitle(),
                                                                  document.documentTitle() + ".pdf",
                                                                  QStringLiteral("PDF (*.pdf)"));
                if (!path.isEmpty()) writePdf(document, path);
            });
    }
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

void QtDesktop::printReport(PrintableDocument& document) {
    // Checked before anything is painted, so a missing default printer fails at once with a
    // readable reason.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw std::runtime_error("Nenhuma impressora padrão está configurada");
    // There is no print dialog; the pages go straight to the default printer at its high
    // resolution.
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(document.documentTitle());
    printer.setPageLayout(document.pageLayout());
    document.paintPages(printer);
}

}  // namespace ui
