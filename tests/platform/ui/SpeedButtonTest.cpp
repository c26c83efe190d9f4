/*
 * Checks the toolbar strip and its speed buttons in a window laid out as a list screen. Buttons
 * are added left to right with separators and dividers. Each carries a handler that performClick
 * runs even when the button is hidden or disabled. A button can be bound to a menu action that
 * calls whatever handler the button has when the action fires. Handlers run guarded, so an
 * exception becomes a shown message, and a click leaves focus where it was. The last tests check
 * the strip's fixed sizes, fonts and gaps, and sample its painted pixels.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "UiTestFixture.h"
#include "platform/ui/widgets/SpeedButton.h"
#include "platform/ui/widgets/ToolbarStrip.h"

// A window with the standard strip, as a list screen carries it.
class ToolbarTest : public UiTest {
protected:
    ToolbarTest() {
        window.resize(619, 323);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(strip);
        layout->addStretch();
        // The 5-pixel separator puts the first button at x 5.
        strip->addSeparator("Template_Separator1", 5);
        B_Novo = strip->addButton("B_Novo", "&Novo", "Cria um novo registro", ui::Glyph::New);
        B_Altera = strip->addButton("B_Altera", "&Altera", "Altera o registro corrente", ui::Glyph::Edit);
        // An 8-pixel gap between B_Altera and B_Sair.
        strip->addDivider("Template_Separator2", 8);
        B_Sair = strip->addButton("B_Sair", "&Sair", "Fechar a janela", ui::Glyph::Exit);
        window.show();
    }

    QWidget window;
    ui::ToolbarStrip* strip = new ui::ToolbarStrip(&window);
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Sair;
};

TEST_F(ToolbarTest, PerformClickRunsTheCurrentHandlerEvenOnAHiddenOrDisabledButton) {
    int clicks = 0;
    B_Altera->setHandler([&] { ++clicks; });
    B_Altera->setEnabled(false);
    B_Altera->click();  // Qt's own click does nothing on a disabled button: the trap
    EXPECT_EQ(clicks, 0);
    // performClick skips the enabled and visible checks, so both calls count.
    B_Altera->performClick();
    B_Altera->hide();
    B_Altera->performClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToolbarTest, MenuItemClicksTheButtonWithTheHandlerItHasAtThatMoment) {
    QMenu PopupMenu1(&window);
    QAction* Altera1 = PopupMenu1.addAction("&Altera");
    Altera1->setObjectName("Altera1");
    Altera1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    window.addAction(Altera1);
    // Bound before the handlers below are set, yet the action runs the handler the button has when
    // it fires.
    ui::bindToButton(*Altera1, *B_Altera);

    QStringList calls;
    B_Altera->setHandler([&] { calls << "base"; });
    // A descendant replaces the handler after the menu was bound: base first, then its own work.
    auto base = B_Altera->handler();
    B_Altera->setHandler([&calls, base] {
        base();
        calls << "descendant";
    });
    // The button is hidden, but the shortcut on the window's action still reaches its handler.
    B_Altera->hide();

    // The window must be active for the shortcut to fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(calls, QStringList({"base", "descendant"}));

    // What escapes the button's handler through the menu item reaches the exception handling.
    B_Altera->setHandler([] { throw std::runtime_error("ORA-00054: recurso ocupado"); });
    // A programmatic trigger goes through the same guarded path, so the error becomes one shown
    // message.
    Altera1->trigger();
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, "ORA-00054: recurso ocupado");
}

TEST_F(ToolbarTest, AUserClickRunsTheHandlerGuardedAndLeavesTheFocusWhereItWas) {
    auto* edit = new QWidget(&window);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    int clicks = 0;
    B_Novo->setHandler([&] {
        ++clicks;
        throw std::runtime_error("falha no clique");
    });
    // The exception from the handler becomes one shown message, and focus stays on the edit
    // because the button takes no focus.
    QTest::mouseClick(B_Novo, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(ToolbarTest, StripLayoutAndButtonLook) {
    EXPECT_EQ(strip->objectName(), "Panel_ToolBar");
    EXPECT_EQ(strip->height(), 37);
    EXPECT_EQ(strip->findChild<QWidget*>("Panel_TopToolBar")->height(), 5);
    EXPECT_EQ(strip->findChild<QWidget*>("ToolBar1")->height(), 30);
    EXPECT_EQ(strip->findChild<QWidget*>("ToolBar1")->y(), 5);
    EXPECT_NE(strip->findChild<QWidget*>("Bevel_Panel"), nullptr);

    EXPECT_EQ(B_Novo->size(), QSize(65, 26));
    EXPECT_EQ(B_Novo->toolTip(), "Cria um novo registro");
    EXPECT_EQ(B_Novo->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(B_Novo->font().family(), "MS Sans Serif");
    EXPECT_TRUE(B_Novo->font().bold());
    EXPECT_EQ(B_Novo->font().pointSize(), 8);

    // Left to right in the order added, after the 5-px separator; a hidden button closes its gap.
    EXPECT_EQ(B_Novo->x(), 5);
    // With 65-pixel buttons: 5 + 65 = 70, and the 8-pixel divider then puts B_Sair at 143.
    EXPECT_EQ(B_Altera->x(), 70);
    EXPECT_EQ(B_Sair->x(), 70 + 65 + 8);
    B_Altera->hide();
    QApplication::processEvents();
    // Both layouts are activated so the gap closes now rather than on a later event.
    strip->layout()->activate();
    strip->toolBar()->layout()->activate();
    EXPECT_EQ(B_Sair->x(), 70 + 8);
}

TEST_F(ToolbarTest, TheStripIsWhiteWithANavyCaptionUnderEachGlyph) {
    const QImage image = strip->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(image.width() - 3, 20), QColor(Qt::white));

    const QRect button = B_Novo->geometry().translated(strip->toolBar()->pos());
    int navy = 0, glyph = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Navy is taken loosely, as high blue with low red and green, and counted only below
            // the button's centre where the caption is; any non-white pixel in the top 10 rows
            // counts as glyph.
            const bool isNavy = pixel.blue() > 80 && pixel.red() < 60 && pixel.green() < 60;
            if (isNavy && y > button.center().y()) ++navy;
            if (pixel != QColor(Qt::white) && y < button.top() + 10) ++glyph;
        }
    EXPECT_GT(navy, 10);
    EXPECT_GT(glyph, 10);
}
