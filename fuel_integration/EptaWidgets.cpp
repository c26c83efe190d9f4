/*
 * Helpers that build the integration's widgets: integrationGrid gives a banded view the Default2
 * colours with every cell style in Tahoma, and addColumns then fills it from ColumnRow entries,
 * hiding those with no caption.
 */
#include "EptaWidgets.h"

#include <QLabel>

#include "boundary/U_Datamodule_Library.h"
#include "platform/ui/data/GridViews.h"
#include "platform/ui/look/Fonts.h"
#include "platform/ui/widgets/SpeedButton.h"

namespace epta {

QLabel* label(const char* name, const char* caption, QWidget* parent) {
    return named<QLabel>(name, QString::fromUtf8(caption), parent);
}

ui::GridStyleSheet integrationSheet(const ui::GridStyleSheet& shared) {
    // The point size is replaced just below by a 13-pixel height; the rest of screenFont's setup
    // is kept.
    QFont tahoma = ui::screenFont(QStringLiteral("Tahoma"), 10);
    tahoma.setPixelSize(13);
    ui::GridStyleSheet sheet = shared;
    for (ui::CellStyle ui::GridStyleSheet::*part :
         {&ui::GridStyleSheet::content, &ui::GridStyleSheet::contentEven, &ui::GridStyleSheet::contentOdd,
          &ui::GridStyleSheet::inactive, &ui::GridStyleSheet::selection, &ui::GridStyleSheet::footer,
          &ui::GridStyleSheet::group, &ui::GridStyleSheet::groupByBox, &ui::GridStyleSheet::header,
          &ui::GridStyleSheet::indicator, &ui::GridStyleSheet::preview, &ui::GridStyleSheet::bandHeader})
        (sheet.*part).font = tahoma;
    return sheet;
}

void fitCaptions(ui::SpeedButton& button, const QStringList& captions) {
    int width = button.width();
    for (const QString& caption : captions)
        width = std::max(width, button.fontMetrics().horizontalAdvance(QString(caption).remove(u'&')) + 12);
    button.setFixedWidth(width);
}

ui::GridBandedTableView* integrationGrid(const char* name, db::DataSource& source, QWidget* parent) {
    auto* view = named<ui::GridBandedTableView>(name, parent);
    view->setColumnsFitWidth(true);
    view->setGridStyle(integrationSheet(DataModule_Library->Default2));
    view->setDataSource(&source);
    return view;
}

void addColumns(ui::GridBandedTableView& view, std::initializer_list<ColumnRow> rows) {
    for (const ColumnRow& row : rows) {
        ui::GridColumn* column =
            view.addColumn(view.objectName() + QLatin1String(row.field), QLatin1String(row.field),
                           QString::fromUtf8(row.caption ? row.caption : ""), row.width, row.band);
        column->setHeaderAlignment(Qt::AlignCenter);
        column->setReadOnly(!row.editable);
        column->setVisible(row.caption != nullptr);
    }
}

}  // namespace epta
