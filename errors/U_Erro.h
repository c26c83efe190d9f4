#pragma once

#include <QDialog>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace ui {
class LibraryApplication;
class TranslationTable;
}  // namespace ui

// The library's error dialog: every exception that escapes a handler of the library's screens ends here.
// The raw text of the exception is not shown: the database translates it into the message meant for the
// user (nubra.pkg_erro.mensagem_erro), which the dialog shows; a lost connection, or a database that is busy,
// read-only, full or cannot be opened, is told in the library's language without asking it
// (errors::databaseFailureText). The raw text stays available to support staff through "Copiar informações
// técnicas" in the message's context menu.
//
// One instance, F_Erro, lives from load to unload and is reused for every error. The load sequence creates it
// owned by the application object, DBSync makes it the application's exception handler:
//   F_Erro = app.adopt(new TF_Erro);
//   errors::installExceptionHandler(app, *F_Erro);
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The application's exception handler. An error of the ERP's online accounting (its text contains
    // "CTB_ONLINE") records, shows and clears the accounting inconsistencies instead of showing a message
    // (when the database recorded none, its message is shown as any other's); any other error is translated
    // (by the database, or by its kind when the database itself stands in the way) and shown modally until
    // the user closes the dialog.
    // A database failure of the handler itself leaves it (the dialog is then not shown).
    void Translate(const std::exception_ptr& E);

    // Closes the dialog with the result OK: the OK button and the menu item "Fechar".
    void SpeedButton1Click();
    // Puts the message shown and the raw text of the last error on the clipboard.
    void Copiarinformaestcnicas1Click();

    QLabel* Image1;
    QToolButton* SpeedButton1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    ui::TranslationTable* siLang_F_Erro = nullptr;

    // The raw text of the last error shown.
    QString sMensagemTecnica;

protected:
    // Shows the inconsistencies the database has just recorded, if there are any, in the modal window of
    // the inconsistencies; false when there were none to show.
    virtual bool ShowInconsistencyReport();

private:
    // The dialog's texts follow the library's language once the data module exists: the load sequence makes
    // the dialog before it, so the table is made by the first message shown at the latest.
    void translateTexts();
    // Shows the database's message for the raw text `message`.
    void TranslateMessage(const QString& message);
    // Shows `shown` modally, keeping `raw` as the technical information.
    void showMessage(const QString& raw, QString shown);
    void centreOnScreen();
    void ProcessAccountingInconsistencies(const QString& message);
};

// The single instance (created at load, destroyed at unload).
extern TF_Erro* F_Erro;

// Makes `dialog` the exception handler of `application`. The handler goes with the dialog: once the dialog is
// destroyed, escaped exceptions get the application's default handling instead.
namespace errors {
void installExceptionHandler(ui::LibraryApplication& application, TF_Erro& dialog);
}  // namespace errors
