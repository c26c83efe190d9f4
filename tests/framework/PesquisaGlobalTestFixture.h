#pragma once

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <functional>

#include "LibrarySession.h"
#include "UiTestFixture.h"
#include "framework/search/SearchDialogs.h"
#include "platform/db/Query.h"
#include "platform/ui/data/DataGrid.h"

// The shared search dialogs as the load sequence creates them, over a fresh demo ERP database.
class SearchDialogScreen : public UiTest {
protected:
    // The lookup of the materials as the integration screens write it: code first, description second.
    static inline const QString kMaterials =
        QStringLiteral("SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM NUBRA_MAT.MATERIAL");

    explicit SearchDialogScreen(Backend backend = Backend::Sqlite)
        : session(LibrarySession::Contents::Demo, backend) {
        DataModule_Library = &session.module();
        forms::CriaPesquisasGlobais(*app);
    }
    ~SearchDialogScreen() override {
        forms::LiberaPesquisasGlobais();
        DataModule_Library = nullptr;
    }

    // Runs `script` inside the next modal window once it is active (focus changes reach its controls).
    void inDialog(std::function<void(QDialog&)> script) {
        desktop.answerModal([script](QDialog& window) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            QCoreApplication::processEvents();  // what the activation left queued
            script(window);
        });
    }

    // A key pressed where the focus is.
    static void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
    }

    static void focus(QWidget* control) {
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    static void clickTitle(ui::DataGrid& grid, const QString& fieldName) {
        const ui::GridColumn* column = grid.columnByFieldName(fieldName);
        ASSERT_NE(column, nullptr);
        QHeaderView* header = grid.horizontalHeader();
        const int x =
            header->sectionViewportPosition(column->index()) + header->sectionSize(column->index()) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // A column of every row of the open query, as text.
    static QStringList column(const db::Query& query, int field) {
        QStringList values;
        for (int row = 0; row < query.recordCount(); ++row)
            values << db::variantText(query.valueAt(row, field));
        return values;
    }

    LibrarySession session;
};
