#include "U_Erro.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

#include "DatabaseFailureTexts.h"
#include "ErroArtwork.h"
#include "boundary/U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/WindowKeys.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/i18n/TranslationTable.h"
#include "platform/ui/look/StyleRepository.h"

TF_Erro* F_Erro = nullptr;

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QString kCrLf = QStringLiteral("\r\n");

// The message the database has for a raw error text; an empty text when it has none.
QString mensagemErro(const QString& raw) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(QStringLiteral("select nubra.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    query.paramByName(QStringLiteral("1")).setAsString(raw);
    query.open();
    return query.fieldByName(QStringLiteral("mensagem")).asString();
}

const QRegularExpression& lineBreak() {
    static const QRegularExpression any(QStringLiteral("\r\n|\r|\n"));
    return any;
}

// The lines of a memo's text: a final line break starts no further line.
QStringList memoLines(const QString& text) {
    QStringList lines = text.split(lineBreak());
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Every entry followed by CR LF, as the clipboard text of a list of lines.
QString linesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + kCrLf;
    return text;
}

// The height up to `height` that ends with a whole line of the memo's font: the memo paints text into its
// bottom margin too, so the height is the top margin and whole lines only.
int wholeLinesHeight(const QPlainTextEdit& memo, int height) {
    const int margin = qCeil(memo.document()->documentMargin()) + memo.frameWidth();
    const int lineSpacing = memo.fontMetrics().lineSpacing();
    return margin + (height - 2 * margin) / lineSpacing * lineSpacing;
}

QPalette withTextColour(QPalette palette, const QColor& colour) {
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    return palette;
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedSize(479, 208);
    setFont(ui::StyleRepository::formFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(errors::errorDialogBackground(size()));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setFont(ui::StyleRepository::formFont(true));
    SpeedButton1->setPalette(withTextColour(SpeedButton1->palette(), kNavy));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setPixmap(errors::exclamationGlyph());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long message scrolls rather than vanish below the memo's last line.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setGeometry(159, 71, 305, wholeLinesHeight(*Memo1, 90));
    Memo1->setPalette(withTextColour(Memo1->palette(), kNavy));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Enter on either key: the main keyboard's Return and the keypad's Enter are one key to the user, and the
    // menu names it "Enter" (the first shortcut is the one shown).
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    addAction(Fechar1);  // its shortcut works while the menu is closed

    ui::onClicked(SpeedButton1, [this] { SpeedButton1Click(); });
    ui::onTriggered(Fechar1, [this] { SpeedButton1Click(); });
    ui::onTriggered(Copiarinformaestcnicas1, [this] { Copiarinformaestcnicas1Click(); });
    ui::guardedConnect(Memo1, &QWidget::customContextMenuRequested, this,
                       [this](const QPoint& position) { PopupMenu1->popup(Memo1->mapToGlobal(position)); });
    ui::prepareDialogKeys(*this);
    translateTexts();
}

void TF_Erro::Translate(const std::exception_ptr& E) {
    const QString message = ui::exceptionText(E);
    // Only the text decides: any kind of error that the online accounting raised is one of its errors.
    if (message.contains(QLatin1String("CTB_ONLINE"))) {
        ProcessAccountingInconsistencies(message);
        return;
    }
    translateTexts();
    const int language = siLang_F_Erro ? siLang_F_Erro->activeLanguage() : 1;
    if (const std::optional<QString> cause = errors::databaseFailureText(E, language))
        showMessage(message, *cause);
    else
        TranslateMessage(message);
}

void TF_Erro::translateTexts() {
    if (siLang_F_Erro || !DataModule_Library) return;
    siLang_F_Erro = new ui::TranslationTable(QStringLiteral("siLang_F_Erro"), *this,
                                             &DataModule_Library->siLangDispatcher_Main);
    siLang_F_Erro->addRows({
        {QStringLiteral("F_Erro"), ui::TextProperty::Caption, {"Mensagem", "Mensaje", "Message"}},
        {QStringLiteral("SpeedButton1"), ui::TextProperty::Caption, {"&OK", "&OK", "&OK"}},
        {QStringLiteral("Copiarinformaestcnicas1"),
         ui::TextProperty::Caption,
         {"Copiar informações técnicas", "Copiar información técnica", "Copy technical information"}},
        {QStringLiteral("Fechar1"), ui::TextProperty::Caption, {"Fechar", "Cerrar", "Close"}},
    });
}

void TF_Erro::TranslateMessage(const QString& message) {
    translateTexts();
    showMessage(message, mensagemErro(message));
}

void TF_Erro::showMessage(const QString& raw, QString shown) {
    sMensagemTecnica = raw;
    // The memo takes the text whole (an empty last line stays a line of the message).
    Memo1->setPlainText(shown.replace(lineBreak(), QStringLiteral("\n")));
    centreOnScreen();
    ui::desktop().showModal(*this);
}

// Qt places a dialog by the size of a title bar, which this frameless dialog has not: it would open 40 px
// above the centre.
void TF_Erro::centreOnScreen() {
    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
}

void TF_Erro::SpeedButton1Click() {
    ui::closeModal(*this, ui::ModalResult::Ok);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList entries{QStringLiteral("****** Mensagem Exibida ******"),
                              linesText(memoLines(Memo1->toPlainText())), QString(),
                              QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    ui::desktop().setClipboardText(linesText(entries));
}

void errors::installExceptionHandler(ui::LibraryApplication& application, TF_Erro& dialog) {
    application.setExceptionHandler([&dialog](std::exception_ptr error) { dialog.Translate(error); },
                                    &dialog);
}
