#pragma once

#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "LibrarySession.h"
#include "UiTestFixture.h"
#include "framework/editor/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/data/DataEdit.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/widgets/SpeedButton.h"
#include "platform/ui/widgets/ToolbarStrip.h"

// A small editor of the product mappings: code and description edits and a plain grid of the same rows. It
// counts its show handler's runs.
class TF_MaterialDePara : public TF_DetailGrid5 {
public:
    explicit TF_MaterialDePara(db::DataSource& DS_MainTable) {
        setObjectName(QStringLiteral("F_MaterialDePara"));
        setWindowTitle(QStringLiteral("Material De/Para EPTA"));
        auto* layout = new QVBoxLayout(clientArea());
        edtCodigo = addEdit(layout, "edtCodigo", DS_MainTable, "CODIGO_MATERIAL_DE");
        edtDescricao = addEdit(layout, "edtDescricao", DS_MainTable, "DESCRICAO_MATERIAL_DE");
        grdMateriais = new ui::DataGrid(clientArea());
        grdMateriais->setObjectName(QStringLiteral("grdMateriais"));
        grdMateriais->setDataSource(&DS_MainTable);
        grdMateriais->addColumn(QStringLiteral("grdMateriaisCODIGO"), QStringLiteral("CODIGO_MATERIAL_DE"),
                                QStringLiteral("Código"), 60);
        grdMateriais->addColumn(QStringLiteral("grdMateriaisDESCRICAO"),
                                QStringLiteral("DESCRICAO_MATERIAL_DE"), QStringLiteral("Descrição"), 260);
        grdMateriais->addColumn(QStringLiteral("grdMateriaisPARA"), QStringLiteral("CODIGO_MATERIAL_PARA"),
                                QStringLiteral("Material Para"), 100);
        layout->addWidget(grdMateriais);
        FirstTabField = edtCodigo;
    }

    void FormShow() override {
        TF_DetailGrid5::FormShow();
        ++shows;
        if (afterShow) afterShow();
    }

    ui::DataEdit* edtCodigo;
    ui::DataEdit* edtDescricao;
    ui::DataGrid* grdMateriais;
    int shows = 0;
    std::function<void()> afterShow;  // what a screen does for each row it shows

private:
    ui::DataEdit* addEdit(QVBoxLayout* layout, const char* name, db::DataSource& source, const char* field) {
        auto* edit = new ui::DataEdit(clientArea());
        edit->setObjectName(QLatin1String(name));
        edit->bind(&source, QLatin1String(field));
        layout->addWidget(edit);
        return edit;
    }
};

// The demo database's product mappings (ids 1 to 4: "001" DIESEL S10 … "004" ADITIVO DE COMBUSTÍVEL) in a
// list screen's MainTable: a cached-update query saved through an update-statement set keyed by the old id;
// new rows take ids from 100 on when posted. The user is "ANA", without restrictions until restrict() gives
// some.
class DetailGrid5Test : public UiTest {
protected:
    DetailGrid5Test() {
        DataModule_Library = &session.module();
        const QString columns =
            QStringLiteral("ID_MATERIAL_DE_PARA_EPTA, CODIGO_MATERIAL_DE, DESCRICAO_MATERIAL_DE");
        UPD_MainTable.setInsertSql({QStringLiteral("INSERT INTO NUBRA_FRO.MATERIAL_DE_PARA_EPTA (%1) VALUES "
                                                   "(:ID_MATERIAL_DE_PARA_EPTA, :CODIGO_MATERIAL_DE, "
                                                   ":DESCRICAO_MATERIAL_DE)")
                                        .arg(columns)});
        UPD_MainTable.setModifySql(
            {QStringLiteral(
                 "UPDATE NUBRA_FRO.MATERIAL_DE_PARA_EPTA SET CODIGO_MATERIAL_DE = :CODIGO_MATERIAL_DE, "
                 "DESCRICAO_MATERIAL_DE = :DESCRICAO_MATERIAL_DE"),
             QStringLiteral("WHERE ID_MATERIAL_DE_PARA_EPTA = :OLD_ID_MATERIAL_DE_PARA_EPTA")});
        UPD_MainTable.setDeleteSql(
            {QStringLiteral("DELETE FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA "
                            "WHERE ID_MATERIAL_DE_PARA_EPTA = :OLD_ID_MATERIAL_DE_PARA_EPTA")});
        MainTable.setObjectName(QStringLiteral("MainTable"));
        MainTable.setDatabaseName(QStringLiteral("Data_Base"));
        MainTable.setSql({QStringLiteral("SELECT %1, CODIGO_MATERIAL_PARA").arg(columns),
                          QStringLiteral("FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA"),
                          QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                          QStringLiteral("ORDER BY ID_MATERIAL_DE_PARA_EPTA")});
        MainTable.setCachedUpdates(true);
        MainTable.setUpdateObject(&UPD_MainTable);
        // The key is taken when the row is posted, so a new row left untouched holds no change.
        MainTable.events().beforePost = [this](db::Query& query) {
            db::Field& id = query.fieldByName(QStringLiteral("ID_MATERIAL_DE_PARA_EPTA"));
            if (id.isNull()) id.setValue(nextId++);
        };
        MainTable.open();
        DS_MainTable.setDataSet(&MainTable);
        editor = std::make_unique<TF_MaterialDePara>(DS_MainTable);
    }

    ~DetailGrid5Test() override {
        editor.reset();
        DataModule_Library = nullptr;
    }

    void restrict(bool noInsert, bool noUpdate, bool noDelete) {
        session.exec(
            QStringLiteral("INSERT INTO NUBRA.RESTRICAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES ('ANA', :NO_INSERT, :NO_UPDATE, :NO_DELETE)"),
            {number(QStringLiteral("NO_INSERT"), noInsert ? 1 : 0),
             number(QStringLiteral("NO_UPDATE"), noUpdate ? 1 : 0),
             number(QStringLiteral("NO_DELETE"), noDelete ? 1 : 0)});
    }

    // The stored description of a mapping; null when there is no such row.
    QVariant storedDescription(int id) {
        return session.scalar(
            QStringLiteral("SELECT MAX(DESCRICAO_MATERIAL_DE) FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA "
                           "WHERE ID_MATERIAL_DE_PARA_EPTA = %1")
                .arg(id));
    }
    int storedRows() {
        return session.scalar(QStringLiteral("SELECT COUNT(*) FROM NUBRA_FRO.MATERIAL_DE_PARA_EPTA")).toInt();
    }

    // Replaces the text of an edit as a user would, leaving the focus in it.
    static void type(ui::DataEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Makes the shown editor the active window, so that keys reach its key preview.
    void activate() {
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    // Runs `script` inside the next modal showing of the editor.
    void whileShown(std::function<void()> script) {
        desktop.answerModal([script = std::move(script)](QDialog&) { script(); });
    }

    QString messageText(size_t index) const {
        return index < desktop.messages().size() ? desktop.messages()[index].text : QString();
    }

    LibrarySession session{LibrarySession::Contents::Demo};
    db::UpdateSql UPD_MainTable;
    db::Query MainTable;
    db::DataSource DS_MainTable;
    int nextId = 100;
    std::unique_ptr<TF_MaterialDePara> editor;
};
