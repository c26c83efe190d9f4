/*
 * Covers the list screen as a window: Enter-key navigation under key preview, the Alt+Enter edit
 * shortcut, switching the language across open screens, create and destroy handlers, a failing
 * flag query, and the toolbar's geometry and the grid's colours. Two subclasses of
 * TF_ListaVeiculos support these tests. TF_ListaComCampos adds two edits and a memo below the grid
 * with key preview on. TF_ListaRegistrada writes to a caller's list whether MainTable is still
 * open when FormDestroy runs. captionsOf reads the text property of named children so a whole set
 * of captions compares in one expectation.
 */
#include <QDir>
#include <QHeaderView>
#include <QImage>

#include "EntryGrid5Fixture.h"
#include "platform/ui/i18n/DialogCaptions.h"

namespace {

// The vehicle list with two edits and a memo under the grid, and key preview on.
class TF_ListaComCampos : public TF_ListaVeiculos {
public:
    // The three fields come from default member initializers, which run before this body, so they
    // start without a parent. The loop gives them the row widget as parent, and the row is
    // appended below the grid in the client area's layout.
    TF_ListaComCampos() {
        auto* fields = new QWidget(clientArea());
        auto* row = new QHBoxLayout(fields);
        // The casts give the braced list one element type, since a QLineEdit and a QPlainTextEdit
        // would not deduce a single std::initializer_list type.
        for (QWidget* field : {static_cast<QWidget*>(edtPlaca), static_cast<QWidget*>(edtDescricao),
                               static_cast<QWidget*>(mmoObservacao)}) {
            field->setParent(fields);
            row->addWidget(field);
        }
        clientArea()->layout()->addWidget(fields);
        // Key preview lets the form see keys before the focused control, which the Enter
        // navigation test relies on.
        setKeyPreview(true);
    }

    QLineEdit* edtPlaca = new QLineEdit;
    QLineEdit* edtDescricao = new QLineEdit;
    QPlainTextEdit* mmoObservacao = new QPlainTextEdit;
};

class TF_ListaRegistrada : public TF_ListaVeiculos {
public:
    // Keeps a reference to the caller's list, so the list must outlive the window, as log does in
    // the destruction test.
    explicit TF_ListaRegistrada(QStringList& log) : m_log(log) {}
    // The base handler runs first, so the log records MainTable's state after the base
    // FormDestroy.
    void FormDestroy() override {
        TF_ListaVeiculos::FormDestroy();
        m_log << (MainTable.isActive() ? "FormDestroy: MainTable open" : "FormDestroy: MainTable closed");
    }

private:
    QStringList& m_log;
};

// Children are found by object name anywhere below the window. A name that is not found yields
// "(missing)", so a mismatch shows in the list comparison instead of dereferencing null.
QStringList captionsOf(TF_EntryGrid5& window, const QStringList& names) {
    QStringList captions;
    for (const QString& name : names) {
        QObject* component = window.findChild<QObject*>(name);
        captions << (component ? component->property("text").toString() : QStringLiteral("(missing)"));
    }
    return captions;
}

}  // namespace

// With key preview on, Enter moves focus from edtPlaca to edtDescricao, then to the memo, then out
// of the memo without inserting a line break. With key preview off, Enter leaves focus where it
// was.
TEST_F(EntryGrid5Test, EnterMovesToTheNextControlOnlyWithKeyPreviewOnAndAlsoFromAMemo) {
    forms::FormPtr<TF_ListaComCampos> window = forms::CreateForm<TF_ListaComCampos>();
    showActive(*window);
    window->edtPlaca->setFocus();
    QTest::keyClick(window->edtPlaca, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->edtDescricao);
    QTest::keyClick(window->edtDescricao, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->mmoObservacao);
    QTest::keyClick(window->mmoObservacao, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), window->mmoObservacao);
    EXPECT_EQ(window->mmoObservacao->toPlainText(), QString()) << "the list screen has no memo exception";

    window->setKeyPreview(false);
    window->edtPlaca->setFocus();
    QTest::keyClick(window->edtPlaca, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->edtPlaca) << "the base list screen has key preview off";
}

TEST_F(EntryGrid5Test, WithKeyPreviewOnAltEnterStillReachesTheEditCommand) {
    forms::FormPtr<TF_ListaComCampos> window = forms::CreateForm<TF_ListaComCampos>();
    showActive(*window);
    // Cleared so that only calls made by the key press are compared.
    window->calls.clear();
    window->edtPlaca->setFocus();
    // Alt+Enter must run B_AlteraClick alone and keep focus in the edit, so the shortcut is taken
    // before Enter navigation sees the key.
    QTest::keyClick(window->edtPlaca, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(window->calls, QStringList({"B_AlteraClick"})) << "the shortcut comes before Enter navigation";
    EXPECT_EQ(QApplication::focusWidget(), window->edtPlaca);
}

// Both screens are open while the dispatcher's language changes. Each named button and menu
// caption and the IDS_0 string must change on both screens, along with the dialog captions and the
// New button's hint. The window title stays as set. The languages run in the order 3, 2, 1, so the
// test ends in language 1.
TEST_F(EntryGrid5Test, SwitchingTheLanguageTranslatesEveryOpenListScreen) {
    forms::FormPtr<TF_ListaVeiculos> first = forms::CreateForm<TF_ListaVeiculos>();
    forms::FormPtr<TF_ListaVeiculos> second = forms::CreateForm<TF_ListaVeiculos>();
    first->show();
    second->show();
    const QStringList names{"B_Novo",   "Novo1",      "B_Altera", "Altera1", "B_Exclui",
                            "Exclui1",  "B_Localiza", "B_Filtro", "Filtro1", "B_Print",
                            "Imprime1", "B_Sair",     "Sair1"};
    // Each row holds a language id, the captions in the order of names, IDS_0, the Yes caption of
    // dialogs and B_Novo's tooltip.
    const struct {
        int language;
        QStringList captions;
        const char* ids0;
        const char* yes;
        const char* novoHint;
    } languages[] = {
        {3,
         {"&New", "&New", "&Edit", "&Edit", "&Delete", "&Delete", "&Find", "&Filter", "&Filter", "&Print",
          "&Print", "E&xit", "E&xit"},
         "Report",
         "&Yes",
         "Creates a new record"},
        {2,
         {"&Nuevo", "&Nuevo", "&Edita", "&Edita", "&Borra", "&Borra", "En&contra", "&Filtro", "&Filtro",
          "&Imprime", "&Imprime", "&Salir", "&Salir"},
         "Listado",
         "&Sí",
         "Crea un nuevo registro"},
        {1,
         {"&Novo", "&Novo", "&Altera", "&Altera", "&Exclui", "&Exclui", "&Localiza", "&Filtro", "&Filtro",
          "&Imprime", "&Imprime", "&Sair", "&Sair"},
         "Listagem ",
         "&Sim",
         "Cria um novo registro"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(session.module().siLangDispatcher_Main.setActiveLanguage(l.language));
        for (TF_ListaVeiculos* window : {first.get(), second.get()}) {
            EXPECT_EQ(captionsOf(*window, names), l.captions);
            EXPECT_EQ(window->siLang_F_EntryGrid5->string(QStringLiteral("IDS_0")),
                      QString::fromUtf8(l.ids0));
        }
        EXPECT_EQ(ui::currentDialogCaptions().yes, QString::fromUtf8(l.yes));
        EXPECT_EQ(first->B_Novo->toolTip(), QString::fromUtf8(l.novoHint));
        EXPECT_EQ(first->windowTitle(), QStringLiteral("Veículos da Frota"));
    }
}

// FormCreate runs inside CreateForm, showing the window opens MainTable, and at least one message
// run is queued. Leaving the block destroys the window, and the log shows MainTable already closed
// after the base FormDestroy.
TEST_F(EntryGrid5Test, CreationAndDestructionRunTheDescendantsHandlers) {
    QStringList log;
    {
        forms::FormPtr<TF_ListaRegistrada> window = forms::CreateForm<TF_ListaRegistrada>(log);
        EXPECT_EQ(window->calls, QStringList({"FormCreate"}));
        window->show();
        EXPECT_TRUE(window->MainTable.isActive());
        EXPECT_GE(desktop.pendingMessageRuns(), 1);
    }
    EXPECT_EQ(log, QStringList({"FormDestroy: MainTable closed"}));
}

// Dropping the restriction table makes the flag query run on show fail. That gives one error
// message and MainTable stays closed.
TEST_F(EntryGrid5Test, AFailingFlagQueryLeavesMainTableClosedAndIsReported) {
    session.exec(QStringLiteral("DROP TABLE NUBRA.RESTRICAO_USUARIO"));
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    window->show();
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Error);
    EXPECT_FALSE(window->MainTable.isActive());
}

// The toolbar buttons are 65 pixels apart from x = 5, with an 8-pixel gap after three of them: 5 +
// 3 × 65 + 8 = 208 for B_Localiza. B_Filtro at 273 takes the next slot because the hidden search
// button takes none.
TEST_F(EntryGrid5Test, TheListScreenLooksLikeTheDesktopErp) {
    forms::FormPtr<TF_ListaVeiculos> window = forms::CreateForm<TF_ListaVeiculos>();
    showActive(*window);
    EXPECT_EQ(window->Template_Panel1->height(), 41);
    EXPECT_EQ(window->B_Novo->x(), 5);
    EXPECT_FALSE(window->B_Pesquisa_Principal->isVisible());
    EXPECT_EQ(window->B_Localiza->x(), 5 + 3 * 65 + 8);
    EXPECT_EQ(window->B_Filtro->x(), window->B_Localiza->x() + 65)
        << "the hidden B_Pesquisa_Principal leaves no gap";

    const QImage image = window->grab().toImage();
    // The image is saved only when NUBRA_GRAB_DIR is set, for looking at; the checks below do not
    // depend on it.
    if (const QString folder = qEnvironmentVariable("NUBRA_GRAB_DIR"); !folder.isEmpty())
        image.save(QDir(folder).filePath(QStringLiteral("F_ListaVeiculos.png")));
    EXPECT_EQ(image.pixelColor(window->width() - 3, 3), QColor(Qt::white)) << "the toolbar strip";

    // Default2: the band captions in cxStyle12, the column titles in cxStyle7, rows in cxStyle2/cxStyle3.
    QHeaderView* header = window->cxGridVeiculosDBBandedTV->horizontalHeader();
    // At x = 30, a pixel near the top of the header falls in the band caption row and one near the
    // bottom in the column title row.
    const QImage headerImage = header->grab().toImage();
    EXPECT_EQ(headerImage.pixelColor(30, 3), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(headerImage.pixelColor(30, header->height() - 3), QColor(0xDE, 0xDE, 0xBC));
    // Rows 0 and 1 of the same column are expected with different backgrounds, one for each
    // alternating row style.
    EXPECT_EQ(window->cxGridVeiculosDBBandedTV->cellColours(0, 1, false).background,
              QColor(0xF1, 0xF0, 0xED));
    EXPECT_EQ(window->cxGridVeiculosDBBandedTV->cellColours(1, 1, false).background, QColor(Qt::white));
}
