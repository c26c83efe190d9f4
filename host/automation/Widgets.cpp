/*
 * Finds widgets by object name across the process's top-level windows and reads back what they
 * show. It covers a widget's text, text with its mnemonic marks removed, an item view as
 * tab-separated rows, and a log list as colour-tagged lines. findObject searches windows in the
 * order visibleWindows gives, so the window passed as `first` wins when names repeat. Nothing here
 * changes a widget.
 */
#include "Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace automation {

// `first` goes in even when hidden, and the loop skips it, so a top-level `first` is listed once;
// the others keep QApplication's order.
QList<QWidget*> visibleWindows(QWidget* first) {
    QList<QWidget*> windows;
    if (first) windows << first;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != first && window->isVisible()) windows << window;
    return windows;
}

// A window's own name is checked before its children, and findChild searches the whole tree, so a
// deep match in an earlier window beats any match in a later one.
QObject* findObject(const QString& name, QWidget* first) {
    for (QWidget* window : visibleWindows(first)) {
        if (window->objectName() == name) return window;
        if (QObject* found = window->findChild<QObject*>(name)) return found;
    }
    return nullptr;
}

// The casts run in a fixed order and the first hit wins: a label or button that is itself a window
// gives its text, not its title. A non-window widget of another class, or a plain QObject, gives
// an empty optional.
std::optional<QString> shownText(const QObject& object) {
    if (const auto* label = qobject_cast<const QLabel*>(&object)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&object)) return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&object)) return button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&object)) return combo->currentText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(&object)) return memo->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&object)) return plain->toPlainText();
    if (const auto* group = qobject_cast<const QGroupBox*>(&object)) return group->title();
    if (const auto* action = qobject_cast<const QAction*>(&object)) return action->text();
    if (const auto* widget = qobject_cast<const QWidget*>(&object); widget && widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

// Each '&' followed by a character is dropped and that character is kept, even when it is another
// '&': "A&&B" reads "A&B". A '&' at the very end stays.
QString withoutMnemonics(QString text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// The view must have a model. Only a QTableView hides columns; other views list them all. Only
// top-level rows are read, with the display role, and the caption line is written even with no
// rows.
QStringList dumpGrid(const QAbstractItemView& view) {
    const QAbstractItemModel& model = *view.model();
    const auto* table = qobject_cast<const QTableView*>(&view);
    QList<int> columns;
    for (int column = 0; column < model.columnCount(); ++column)
        if (!table || !table->isColumnHidden(column)) columns << column;

    QStringList lines;
    QStringList captions;
    for (int column : columns) captions << model.headerData(column, Qt::Horizontal).toString();
    lines << captions.join(QLatin1Char('\t'));
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column : columns) cells << model.index(row, column).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

namespace {

// Greyish or dark colours count as black before hue is looked at. For example, (0,160,0) has hue
// 120 and reads green, (255,0,0) has hue 0 and reads red, and blue at hue 240 reads black.
QString colourName(const QColor& colour) {
    if (colour.hsvSaturation() < 80 || colour.value() < 60) return QStringLiteral("black");
    const int hue = colour.hsvHue();
    if (hue >= 75 && hue <= 165) return QStringLiteral("green");
    if (hue <= 20 || hue >= 330) return QStringLiteral("red");
    return QStringLiteral("black");
}

}  // namespace

QStringList dumpLog(const QListView& log) {
    QStringList lines;
    // The lines as written, when the log says where they are: the rows it shows wrap with its width.
    const auto* written = log.property("lines").value<QAbstractItemModel*>();
    const QAbstractItemModel& model = written ? *written : *log.model();
    // The empty lines a run writes before and after its steps only space them on screen.
    const auto empty = [&model](int row) { return model.index(row, 0).data().toString().isEmpty(); };
    // Rows "", "a", "", "b", "" give first 1 and last 3, so the inner empty row is kept; an
    // all-empty log ends with first past last and yields no lines.
    int first = 0;
    int last = model.rowCount() - 1;
    while (first <= last && empty(first)) ++first;
    while (last >= first && empty(last)) --last;
    for (int row = first; row <= last; ++row) {
        const QModelIndex line = model.index(row, 0);
        lines << colourName(line.data(Qt::ForegroundRole).value<QColor>()) + QLatin1Char('\t') +
                     line.data(Qt::DisplayRole).toString();
    }
    return lines;
}

}  // namespace automation
