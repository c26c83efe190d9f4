#pragma once

#include <QApplication>
#include <QTest>

#include "LibrarySession.h"
#include "UiTestFixture.h"
#include "framework/forms/FormLifecycle.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "framework/search/SearchDialogs.h"
#include "fuel_integration/U_IntegracaoEPTA.h"
#include "platform/db/DayNumber.h"
#include "platform/ui/app/Windows.h"
#include "platform/ui/data/GridViews.h"

// The integration's main screen over a fresh demo ERP database, shown as the host shows it, with the shared
// search dialogs of the load sequence.
class IntegracaoEPTAScreen : public UiTest {
protected:
    explicit IntegracaoEPTAScreen(Backend backend = Backend::Sqlite)
        : session(LibrarySession::Contents::Demo, backend) {
        DataModule_Library = &session.module();
        forms::CriaPesquisasGlobais(*app);
    }
    ~IntegracaoEPTAScreen() override {
        window.reset();
        forms::LiberaPesquisasGlobais();
        DataModule_Library = nullptr;
    }

    void show() {
        window = forms::CreateForm<TF_IntegracaoEPTA>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }

    // An import header as the screens leave one; `when` in the database's local time.
    void insertHeader(int id, const QDateTime& when, const char* situacao, int empresa = 1,
                      const QVariant& nome = {}, const QVariant& extensao = {},
                      const QVariant& arquivo = {}) {
        session.exec(
            QStringLiteral(
                "INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA (ID_IMPORTACAO_DADOS_EPTA, CODIGO_EMPRESA, "
                "USUARIO_IMPORTACAO, DATA_IMPORTACAO, NOME_ARQUIVO, EXTENSAO_ARQUIVO, SITUACAO, "
                "ARQUIVO_IMPORTADO) VALUES (:ID, :EMPRESA, 'ANA', :DATA, :NOME, :EXTENSAO, :SITUACAO, "
                ":ARQUIVO)"),
            {number(QStringLiteral("ID"), id),
             number(QStringLiteral("EMPRESA"), empresa),
             {QStringLiteral("DATA"), when, db::ParamType::DateTime},
             text(QStringLiteral("NOME"), nome),
             text(QStringLiteral("EXTENSAO"), extensao),
             text(QStringLiteral("SITUACAO"), QLatin1String(situacao)),
             {QStringLiteral("ARQUIVO"), arquivo, db::ParamType::LargeText}});
    }

    void insertLine(int id, int header, const QVariant& numeroRequisicao) {
        session.exec(
            QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (ID_IMPORTACAO_DADOS_EPTA_ITEM, "
                           "ID_IMPORTACAO_DADOS_EPTA, NUMERO_REQUISICAO) VALUES (:ID, :HEADER, :NUMERO)"),
            {number(QStringLiteral("ID"), id), number(QStringLiteral("HEADER"), header),
             number(QStringLiteral("NUMERO"), numeroRequisicao)});
    }

    // A column of every row of an open query, as text.
    static QStringList column(const db::Query& query, const char* field) {
        QStringList values;
        const int index = query.fieldByName(QLatin1String(field)).index();
        for (int row = 0; row < query.recordCount(); ++row)
            values << db::variantText(query.valueAt(row, index));
        return values;
    }

    // The next search dialog answers with the row whose first column is `value` (null: the user cancels).
    void chooseInSearch(const QVariant& value) {
        desktop.answerModal([value](QDialog& dialog) {
            auto& search = static_cast<TF_PesquisaGlobal5&>(dialog);
            if (value.isNull() || !search.Query->locate(search.Query->field(0).fieldName(), {value}))
                return ui::closeModal(dialog, ui::ModalResult::Cancel);
            ui::closeModal(dialog, ui::ModalResult::Ok);
        });
    }

    // Writes a cell of the current row as the grid's editor does once the user leaves it.
    static bool typeInCell(ui::GridView& view, const char* field, const QString& value) {
        const ui::GridColumn* target = view.columnByFieldName(QLatin1String(field));
        const QModelIndex cell = view.tableModel().index(view.query()->currentRow(), target->index());
        return view.tableModel().setData(cell, value, Qt::EditRole);
    }

    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& message : desktop.messages()) texts << message.text;
        return texts;
    }

    LibrarySession session;
    forms::FormPtr<TF_IntegracaoEPTA> window;
};

// The main screen's suite, on the embedded file and on a server database.
using IntegracaoEPTATest = OnEveryBackend<IntegracaoEPTAScreen>;
