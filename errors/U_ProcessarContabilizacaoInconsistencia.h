#pragma once

#include <QString>

#include "InconsistencyReport.h"
#include "framework/forms/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class QLabel;

namespace ui {
class GridColumn;
class GridTableView;
class SpeedButton;
}  // namespace ui

// The accounting inconsistencies the database has just recorded for a failed posting, in a grid, with a
// button that prints them. The error dialog makes it for one error, shows it when there is anything to show
// and frees it:
//   FormPtr<TF_ProcessarContabilizacaoInconsistencia> form =
//       CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
//   form->Q_Inconsistencia.close();
//   form->Q_Inconsistencia.open();
//   if (!form->Q_Inconsistencia.isEmpty()) ui::desktop().showModal(*form);
//
// The query opens as the window is made: a failing query fails the construction.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    db::DataSource DS_Inconsistencia;
    db::Query Q_Inconsistencia;
    QWidget* ToolButton1;
    ui::SpeedButton* B_Imprime;
    errors::InconsistencyReport Relatorio;
    ui::GridTableView* cxGrid1DBTableView1;
    ui::GridColumn* cxGrid1DBTableView1CODIGO_EMPRESA;
    ui::GridColumn* cxGrid1DBTableView1DATA;
    ui::GridColumn* cxGrid1DBTableView1CHAVE;
    ui::GridColumn* cxGrid1DBTableView1ESPECIE;
    ui::GridColumn* cxGrid1DBTableView1DOCUMENTO;
    ui::GridColumn* cxGrid1DBTableView1DESCRICAO;
    // The view's footer: the number of inconsistencies under the company column ("Total:,0").
    QLabel* cxGrid1DBTableView1Footer;

    QString sEmpresaContabil;  // the company line of the report's header
    QString sPeriodoContabil;  // the period line: today, from and to

    // Reads the company's name and the server's date for the report's header. A database error is reported
    // through the library's exception handling and the window is still made.
    void FormCreate() override;
    void FormShow() override;
    // Prints the report on the default printer at once, without a preview.
    virtual void B_ImprimeClick();
    virtual void RelatorioBeforePrint();

private:
    void buildGrid();
    void updateFooter();
};
