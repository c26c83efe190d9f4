#include <QCheckBox>
#include <QRegularExpression>

#include "IntegracaoEPTADetalheFixture.h"
#include "LanguageWalk.h"
#include "platform/ui/app/SilentAbort.h"

// What the integration says to its user, walked through the three languages as the framework's windows are:
// the detail window's own texts, and every message, file dialog, refusal, log line and situation of the same
// runs made once per language.
class IntegracaoEPTALanguageTest : public IntegracaoEPTADetalheScreen {
protected:
    ~IntegracaoEPTALanguageTest() override { dispatcher().setActiveLanguage(1); }

    ui::LanguageDispatcher& dispatcher() { return session.module().siLangDispatcher_Main; }

    // One thing the user read, named by the step that showed it.
    struct Shown {
        QString step;
        QString text;
    };

    void read(const QString& step, const QString& text) { shown.push_back({step, text}); }
    void readLog(const QString& step, const Detalhe& detalhe) {
        for (const QString& line : logOf(detalhe)) read(step, line);
    }
    // Every message and file dialog shown since the last call (the message boxes' captions and buttons are
    // the framework's, walked with its windows).
    void readDesktop(const QString& step) {
        for (; messagesRead < desktop.messages().size(); ++messagesRead)
            read(step, desktop.messages()[messagesRead].text);
        for (; dialogsRead < desktop.fileDialogs().size(); ++dialogsRead) {
            read(step, desktop.fileDialogs()[dialogsRead].title);
            read(step, desktop.fileDialogs()[dialogsRead].filter);
        }
    }
    void readSituation(const QString& step) {
        window->B_LocalizaClick();
        const QVariant last = headerValue("ID_IMPORTACAO_DADOS_EPTA");
        ASSERT_TRUE(window->MainTable.locate(QStringLiteral("ID_IMPORTACAO_DADOS_EPTA"), {last}));
        read(step, window->MainTable.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString());
    }

    // The runs of a clerk: a file with invalid lines imported and validated again, a valid one imported,
    // imported again, processed and undone, its import deleted, files the reader refuses (a record with no
    // date, a file that went away), and a plate parameter refused twice.
    std::vector<Shown> runs(int language) {
        dispatcher().setActiveLanguage(language);
        shown.clear();
        window->ckbCancelados->setChecked(true);
        importNew(sample(kComErros), [this](Detalhe& detalhe) {
            readDesktop(QStringLiteral("import"));
            readLog(QStringLiteral("import"), detalhe);
            detalhe.B_ValidarErros->click();
            readLog(QStringLiteral("validation"), detalhe);
        });
        readSituation(QStringLiteral("pending"));

        importNew(sample(kValidos), [this](Detalhe& detalhe) {
            readLog(QStringLiteral("import"), detalhe);
            desktop.answerFileDialog(sample(kValidos));
            desktop.answerMessage(ui::ModalResult::Yes);
            detalhe.B_Importar->click();
            readDesktop(QStringLiteral("import again"));
            for (const char* step : {"process", "undo"}) {
                read(QLatin1String(step), detalhe.B_Processar->text());
                desktop.answerMessage(ui::ModalResult::Yes);
                detalhe.B_Processar->click();
                readDesktop(QLatin1String(step));
                readLog(QLatin1String(step), detalhe);
            }
            read(QStringLiteral("undone"), detalhe.B_Processar->text());
        });
        readSituation(QStringLiteral("cancelled"));
        desktop.answerMessage(ui::ModalResult::Yes);
        ui::guarded([this] { window->B_Excluir->performClick(); });
        readDesktop(QStringLiteral("delete"));

        importNew(sample(kDataInvalida),
                  [this](Detalhe& detalhe) { readLog(QStringLiteral("bad record"), detalhe); });
        importNew(QDir(folder()).filePath(QStringLiteral("sumiu.txt")));
        readDesktop(QStringLiteral("missing file"));

        window->btnIncluirPlaca->performClick();
        EXPECT_FALSE(typeInCell(*window->cxGridPlacasDBBandedTV, "CONTA_CONTABIL", QStringLiteral("3103")));
        QCoreApplication::processEvents();  // the grid reports a refused value once its editor is gone
        EXPECT_THROW(window->qryParametroPlaca.post(), ui::SilentAbort);
        window->qryParametroPlaca.cancel();
        readDesktop(QStringLiteral("plate"));
        EXPECT_EQ(desktop.unusedAnswers(), 0u);
        return shown;
    }

    // The texts of `translated` that are the Portuguese run's own, unless the tables declare them for that
    // language too ("Importado" is Spanish as well); texts without a letter (rules of dashes) say nothing.
    QStringList portugueseOnly(const std::vector<Shown>& portuguese, const std::vector<Shown>& translated,
                               int language) {
        QStringList declared = language_walk::declaredTexts(*window, language);
        declared << language_walk::declaredTexts(*window->F_IntegracaoEPTADetalhe, language);
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        QStringList untranslated;
        for (size_t i = 0; i < translated.size(); ++i)
            if (translated[i].text == portuguese[i].text && translated[i].text.contains(letter) &&
                !declared.contains(translated[i].text))
                untranslated
                    << QStringLiteral("%1 %2: %3").arg(language).arg(translated[i].step, translated[i].text);
        return untranslated;
    }

    std::vector<Shown> shown;
    size_t messagesRead = 0;
    size_t dialogsRead = 0;
};

// The integration screen, switched to Spanish and English: none of its own texts stays Portuguese.
TEST_F(IntegracaoEPTALanguageTest, EveryTextOfTheScreenFollowsTheDispatchersLanguage) {
    show();
    const QStringList untranslated =
        language_walk::portugueseOnly(*window, session.module().siLangDispatcher_Main);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

TEST_F(IntegracaoEPTALanguageTest, TheDetailWindowShowsItsTextsInTheDispatchersLanguage) {
    show();
    QStringList untranslated;
    openCurrent([&](Detalhe& detalhe) {
        untranslated = language_walk::portugueseOnly(detalhe, dispatcher());
        EXPECT_FALSE(language_walk::shownTexts(detalhe).empty());
        // With NUBRA_GRAB_DIR set, the window as each language shows it, to look at side by side.
        if (const QString folder = qEnvironmentVariable("NUBRA_GRAB_DIR"); !folder.isEmpty())
            for (int language = 1; language <= ui::LanguageDispatcher::NumOfLanguages; ++language) {
                dispatcher().setActiveLanguage(language);
                QCoreApplication::processEvents();
                detalhe.grab().save(QStringLiteral("%1/%2-%3.png")
                                        .arg(folder, detalhe.objectName(), dispatcher().language()));
            }
        dispatcher().setActiveLanguage(1);
    });
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

TEST_F(IntegracaoEPTALanguageTest, MessagesLogsAndSituationsFollowTheDispatchersLanguage) {
    show();
    const std::vector<Shown> portuguese = runs(1);
    QStringList untranslated;
    for (int language : {2, 3}) {
        const std::vector<Shown> translated = runs(language);
        ASSERT_EQ(translated.size(), portuguese.size()) << language;
        untranslated << portugueseOnly(portuguese, translated, language);
    }
    EXPECT_GT(portuguese.size(), 30u);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

// A line's messages are stored as the workstation that validated it wrote them; the list shows the stored
// situation code in the language of the workstation that reads it.
TEST_F(IntegracaoEPTALanguageTest, StoredMessagesKeepTheValidatingLanguageAndSituationsTheReadersOne) {
    show();
    dispatcher().setActiveLanguage(3);
    importNew(sample(kComErros));
    dispatcher().setActiveLanguage(2);
    openCurrent([](Detalhe&) {});

    // Each stored message is one of the validation's English texts, its values filled in.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList english;
    for (const ui::NumberedString& string :
         window->F_IntegracaoEPTADetalhe->siLang_F_IntegracaoEPTADetalhe->strings()) {
        if (!string.texts[0].startsWith(QStringLiteral("- "))) continue;
        QStringList pieces = string.texts[2].split(placeholder);
        for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
        english << pieces.join(QStringLiteral(".*"));
    }
    const QRegularExpression validation(QStringLiteral("^(%1)$").arg(english.join(u'|')));
    QStringList stored;
    for (const QString& message : lineMessages())
        if (!message.isEmpty()) stored << message.split(u'\r');
    ASSERT_GT(stored.size(), 1);
    for (const QString& message : stored)
        EXPECT_TRUE(validation.match(message).hasMatch()) << message.toStdString();

    readSituation(QStringLiteral("pending"));
    EXPECT_EQ(shown.back().text, QStringLiteral("Pendiente"));
}
