#pragma once

#include <QStringList>
#include <initializer_list>
#include <utility>

#include "platform/ui/look/GridStyleSheet.h"

class QLabel;
class QWidget;

namespace db {
class DataSource;
}
namespace ui {
class GridBandedTableView;
class SpeedButton;
}  // namespace ui

// Building blocks of the integration's screens.
namespace epta {

template <class Widget, class... Args>
Widget* named(const char* name, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* label(const char* name, const char* caption, QWidget* parent);

// The integration's own style sheet: the shared sheet's colours with every style in Tahoma 13 pixels high,
// the font the integration's screens give their grids (the shared repository's Verdana 8 is for the
// framework's grids).
ui::GridStyleSheet integrationSheet(const ui::GridStyleSheet& shared);

// Makes a toolbar button wide enough for each of the captions it may show.
void fitCaptions(ui::SpeedButton& button, const QStringList& captions);

// A grid view of the integration: banded, columns fit the width, the Default2 colours in the integration's
// font (integrationSheet), headers centred.
ui::GridBandedTableView* integrationGrid(const char* name, db::DataSource& source, QWidget* parent);

// One column of an integration grid, named after the view and its field; read-only unless said.
struct ColumnRow {
    const char* field;
    const char* caption;  // null: the column is hidden
    int width;
    int band;
    bool editable = false;
};

void addColumns(ui::GridBandedTableView& view, std::initializer_list<ColumnRow> rows);

}  // namespace epta
