#pragma once

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ScratchDatabase.h"
#include "UiTestFixture.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

// The scratch vehicles (ID 1 "ABC 1D23" Caminhão, 2 "XYZ 9K87" Carreta, 3 "abc 1d24" Utilitário) in a
// cached-update query saved through an update-statement set keyed by the old ID, behind the data source
// `source`, with a shown and active window to put controls in.
class DataTest : public UiTest {
protected:
    DataTest() {
        update.setInsertSql(
            {QStringLiteral("INSERT INTO NUBRA_FRO.VEICULO (ID, PLACA, DESCRICAO, CAPACIDADE, "
                            "DATA_COMPRA, OBSERVACAO) VALUES (:ID, :PLACA, :DESCRICAO, :CAPACIDADE, "
                            ":DATA_COMPRA, :OBSERVACAO)")});
        update.setModifySql(
            {QStringLiteral("UPDATE NUBRA_FRO.VEICULO SET PLACA = :PLACA, DESCRICAO = :DESCRICAO, "
                            "CAPACIDADE = :CAPACIDADE, DATA_COMPRA = :DATA_COMPRA, "
                            "OBSERVACAO = :OBSERVACAO WHERE ID = :OLD_ID")});
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.setSql(
            QStringLiteral("SELECT ID, PLACA, DESCRICAO, CAPACIDADE, DATA_COMPRA, OBSERVACAO FROM "
                           "NUBRA_FRO.VEICULO ORDER BY ID"));
        query.setCachedUpdates(true);
        query.setUpdateObject(&update);
        query.open();
        source.setDataSet(&query);
        window->resize(640, 320);
        new QVBoxLayout(window.get());
    }

    // Shows the window and makes it active, so that focus changes reach the controls.
    void showWindow() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class W>
    W* add(W* widget) {
        window->layout()->addWidget(widget);
        return widget;
    }

    // Saves the cached changes and reads a column of a vehicle back from the database.
    QVariant stored(int id, const char* column) {
        query.checkBrowseMode();
        query.applyUpdates();
        query.commitUpdates();
        db::Query check;
        check.setDatabaseName(QStringLiteral("Data_Base"));
        check.setSql(
            QStringLiteral("SELECT %1 FROM NUBRA_FRO.VEICULO WHERE ID = :ID").arg(QLatin1String(column)));
        check.paramByName(QStringLiteral("ID")).setValue(id);
        check.open();
        return check.field(0).value();
    }

    QString field(const char* name) const { return query.fieldByName(QLatin1String(name)).asString(); }

    ScratchDatabase scratch;
    db::UpdateSql update;
    db::Query query;
    db::DataSource source;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};
