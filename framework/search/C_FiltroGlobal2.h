#pragma once

#include <QList>

#include "framework/forms/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class QLabel;
class QToolButton;

namespace ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class SpeedButton;
}  // namespace ui

// The framework's filter dialog: the user lists criteria (connector, field, operator, one or two values);
// on OK they become the WHERE clause of the filtered query, which is rewritten and re-opened only when the
// new statement has been tried on the database.
//
// The criteria rows are edited in the row of controls over the grid of all rows (the grid follows the
// current row). The caller fills Q_Criterio before Filtro and reads it afterwards:
//   auto dialog = std::make_unique<TF_FiltroGlobal2>(this);
//   CopiaRegistros(dialog->Q_Criterio, Q_Criterio_Filtro2);
//   dialog->Filtro(MainTable);
//   if (dialog->OK) CopiaRegistros(Q_Criterio_Filtro2, dialog->Q_Criterio);
class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // Shows the dialog modally; on OK with criteria that make a runnable statement, rewrites Q's statement
    // from its WHERE marker on (keeping the ORDER BY tail and the values of its parameters by position),
    // re-opens it and sets OK. "Erro no Critério de Seleção!" or "Data Inválida!" otherwise, and Q stays as
    // it was.
    void Filtro(db::Query& Q);

    void B_OK1Click();
    void B_Cancela1Click();
    // A new row: connector "E", operator "IGUAL", and the first column of the query when the field is none.
    void Q_CriterioAfterInsert(db::Query& DataSet);
    // The value boxes take typing only where the operator has such a value.
    void DBEdit1Click();
    void DBEdit2Click();
    // "NULO" clears both values; any other operator but "ENTRE" clears the second.
    void DBComboBox2Change();

    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QWidget* DBNavigator1;
    QToolButton* nbInsert;
    QToolButton* nbDelete;
    ui::DataComboBox* DBComboBox3;
    ui::DataComboBox* DBComboBox1;
    ui::DataComboBox* DBComboBox2;
    ui::DataEdit* DBEdit1;
    ui::DataEdit* DBEdit2;
    ui::DataGrid* DBCtrlGrid1;

    db::Query Q_Criterio;
    db::DataSource DS_Criterio;
    db::UpdateSql Upd_Criterio;
    db::Query QryTeste;

    bool OK = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCriteriaEditor(QWidget* parent);
    void applyCriteria(db::Query& Q, const QStringList& statement);
    bool statementRuns(const QStringList& statement, bool hasCriteria);
    void restoreParameters(db::Query& query) const;
    void setValueBox(ui::DataEdit& box, bool editable);
    QString operador() const;

    QList<db::Param> ParametersValues;
    QString CampoDefault;
};

// The dialog of the filter run now (set by the list screen's filter command while it runs).
extern TF_FiltroGlobal2* F_FiltroGlobal2;
