#pragma once

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include "EntryGrid5Printers.h"
#include "LibrarySession.h"
#include "UiTestFixture.h"
#include "framework/forms/C_EntryGrid5.h"
#include "framework/forms/FormLifecycle.h"
#include "framework/forms/QueryMarkers.h"
#include "platform/ui/app/Guard.h"
#include "platform/ui/data/DataGrid.h"
#include "platform/ui/data/GridViews.h"

// A small list screen over the demo vehicles, derived as the library's screens derive theirs: a banded view
// in the Default2 colours, B_Novo with a handler of its own, B_AlteraClick replaced, and title clicks
// ordering.
class TF_ListaVeiculos : public TF_EntryGrid5 {
public:
    // `condition`: a WHERE clause after the WHERE marker, as a filter leaves it ("CODIGO_EQUIPAMENTO < 0").
    explicit TF_ListaVeiculos(const QString& condition = {}) {
        setObjectName(QStringLiteral("F_ListaVeiculos"));
        setWindowTitle(QStringLiteral("Veículos da Frota"));
        resize(640, 300);
        QStringList sql{
            QStringLiteral("SELECT CODIGO_EQUIPAMENTO, NUMERO_PLACA, DESCRICAO, CODIGO_OBJETO_CUSTO"),
            QStringLiteral("FROM NUBRA_FRO.EQUIPAMENTO"), forms::kWhereMarker};
        if (!condition.isEmpty()) sql << QStringLiteral("WHERE ") + condition;
        MainTable.setSql(sql << forms::kOrderByMarker << QStringLiteral("ORDER BY CODIGO_EQUIPAMENTO"));
        UPD_MainTable.setDeleteSql({QStringLiteral(
            "DELETE FROM NUBRA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :OLD_CODIGO_EQUIPAMENTO")});

        cxGridVeiculosDBBandedTV = new ui::GridBandedTableView(clientArea());
        cxGridVeiculosDBBandedTV->setObjectName(QStringLiteral("cxGridVeiculosDBBandedTV"));
        const int veiculo = cxGridVeiculosDBBandedTV->addBand(QStringLiteral("Veículo"));
        const int custo = cxGridVeiculosDBBandedTV->addBand(QStringLiteral("Custo"));
        addColumn("CODIGO_EQUIPAMENTO", "Código", 60, veiculo);
        addColumn("NUMERO_PLACA", "Placa", 80, veiculo);
        addColumn("DESCRICAO", "Descrição", 260, veiculo);
        addColumn("CODIGO_OBJETO_CUSTO", "Objeto de Custo", 110, custo);
        cxGridVeiculosDBBandedTV->setGridStyle(DataModule_Library->Default2);
        cxGridVeiculosDBBandedTV->setDataSource(&DS_MainTable);
        cxGridBandTV = cxGridVeiculosDBBandedTV;
        ui::guardedConnect(
            cxGridVeiculosDBBandedTV, &ui::GridView::headerClicked, this,
            [this](ui::GridColumn* column) { CliqueTituloCxGrid(*cxGridVeiculosDBBandedTV, *column); });

        auto* layout = new QVBoxLayout(clientArea());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cxGridVeiculosDBBandedTV);

        B_Novo->setHandler([this] { calls << QStringLiteral("B_NovoClick"); });
    }

    ui::GridColumn* addColumn(const char* field, const char* caption, int width, int band) {
        return cxGridVeiculosDBBandedTV->addColumn(
            QStringLiteral("cxGridVeiculosDBBandedTV") + QLatin1String(field), QLatin1String(field),
            QString::fromUtf8(caption), width, band);
    }

    void FormCreate() override {
        TF_EntryGrid5::FormCreate();
        calls << QStringLiteral("FormCreate");
    }
    void B_AlteraClick() override {
        TF_EntryGrid5::B_AlteraClick();
        calls << QStringLiteral("B_AlteraClick");
    }
    void B_ExcluiClick() override {
        TF_EntryGrid5::B_ExcluiClick();
        calls << QStringLiteral("B_ExcluiClick");
    }

    ui::GridBandedTableView* cxGridVeiculosDBBandedTV;
    QStringList calls;
};

// The demo ERP database with the library's data module pointing at it, for a list screen of the test.
class EntryGrid5Test : public UiTest {
protected:
    EntryGrid5Test() { DataModule_Library = &session.module(); }
    ~EntryGrid5Test() override { DataModule_Library = nullptr; }

    // What the database forbids the session's user (ANA).
    void restrict(bool noInsert, bool noUpdate, bool noDelete) {
        session.exec(
            QStringLiteral("INSERT INTO NUBRA.RESTRICAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                           "VALUES ('ANA', :NO_INSERT, :NO_UPDATE, :NO_DELETE)"),
            {number(QStringLiteral("NO_INSERT"), int(noInsert)),
             number(QStringLiteral("NO_UPDATE"), int(noUpdate)),
             number(QStringLiteral("NO_DELETE"), int(noDelete))});
    }

    // Shows the window as the user would get it: shown, active, its queued work done.
    template <class Form>
    void showActive(Form& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
    }

    LibrarySession session{LibrarySession::Contents::Demo};
};
