#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QAbstractItemView;
class QObject;
class QListView;
class QWidget;

// What the automation reads from and finds in the library's windows. It knows them only as Qt classes and
// through their meta-objects: the plug-in has its own copy of the UI platform.
namespace automation {

// The visible windows of the process, `first` (when given) ahead of the others.
QList<QWidget*> visibleWindows(QWidget* first);

// The object called `name` in `first`, else in the other visible windows; null when there is none.
QObject* findObject(const QString& name, QWidget* first);

// The text a widget or menu item shows (a caption, an edit's text, a label's text, a window's title); an
// empty optional for an object that shows none.
std::optional<QString> shownText(const QObject& object);

// The text without its shortcut marks ("&Gravar" reads "Gravar").
QString withoutMnemonics(QString text);

// A grid as tab-separated lines: the captions of the visible columns, then one line per row.
QStringList dumpGrid(const QAbstractItemView& view);
// A log as one line per entry: its colour (green, red or black), a tab, its text; without the empty lines
// at its start and end.
QStringList dumpLog(const QListView& log);

}  // namespace automation
