/*
 * Runs parsed steps against live Qt widgets. run() re-enters: the desktop's modal callback calls
 * it for each modal window and pushes that window on m_windows, so the steps after the one that
 * opened a window run inside it. The outer loop resumes once that window closes, and m_next is
 * shared by every level. Each step is echoed and dispatched by verb. A StepFailure it throws
 * becomes the single recorded failure, which stops every loop.
 */
#include "ScriptRunner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <map>
#include <utility>

#include "CellRejections.h"
#include "Widgets.h"

namespace automation {

namespace {

using Action = void (ScriptRunner::*)(const Step&);

// Any word other than yes, no or cancel maps to Ok; the grammar lets only "ok" through besides
// those.
ui::ModalResult answerOf(const QString& word) {
    if (word == QLatin1String("yes")) return ui::ModalResult::Yes;
    if (word == QLatin1String("no")) return ui::ModalResult::No;
    if (word == QLatin1String("cancel")) return ui::ModalResult::Cancel;
    return ui::ModalResult::Ok;
}

bool queuesAnAnswer(const Step& step) {
    return step.verb == QLatin1String("answer") || step.verb == QLatin1String("file");
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Step> steps, QTextStream& out, QDir folder)
    : m_steps(std::move(steps)),
      m_out(out),
      m_folder(std::move(folder)),
      m_desktop(out, m_folder, [this](const QString& why) { fail(why); }) {
    m_desktop.setWhileModal([this](QDialog& window) { run(&window); });
}

// Only answer and file steps at the head of the script run here, with no echo or settling. The
// first other step stops the loop and is left for run.
void ScriptRunner::runLeadingAnswers() {
    while (!m_failed && !finished() && queuesAnAnswer(m_steps[m_next])) execute(m_steps[m_next++]);
}

void ScriptRunner::run(QWidget* window) {
    // Null is pushed too, so that the pop_back at the end pairs with this push at every nesting
    // level.
    m_windows.emplace_back(window);
    // Typing and keys go to the focus, which only an active window has; steps that need none work anyway.
    if (window) static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
    // A step that closes this window ends this level. The remaining steps run in the caller's loop
    // once the showModal that started this level returns.
    while (!m_failed && !finished() && (!window || window->isVisible())) {
        // m_next advances before execute, because the step may open a modal window whose nested
        // run must start at the following step.
        const Step& step = m_steps[m_next++];
        m_currentLine = step.line;
        m_out << "> " << step.verb;
        for (const QString& word : step.words) m_out << ' ' << word;
        if (!step.text.isEmpty()) m_out << ' ' << step.text;
        m_out << Qt::endl;
        try {
            execute(step);
        } catch (const StepFailure& failure) {
            fail(failure.why);
        }
        settle();
    }
    // Only the level that runs the last step takes the screenshot. std::exchange clears the path,
    // so outer levels returning afterwards do not take it again.
    if (finished() && !m_failed && !m_finalScreenshot.isEmpty())
        screenshot(std::exchange(m_finalScreenshot, {}));
    m_windows.pop_back();
}

void ScriptRunner::execute(const Step& step) {
    // Built once, on first use.
    static const std::map<QString, Action> kActions = {
        {QStringLiteral("click"), &ScriptRunner::click},
        {QStringLiteral("type"), &ScriptRunner::type},
        {QStringLiteral("choose"), &ScriptRunner::choose},
        {QStringLiteral("check"), &ScriptRunner::check},
        {QStringLiteral("key"), &ScriptRunner::key},
        {QStringLiteral("page"), &ScriptRunner::page},
        {QStringLiteral("row"), &ScriptRunner::row},
        {QStringLiteral("cell"), &ScriptRunner::cell},
        {QStringLiteral("answer"), &ScriptRunner::answer},
        {QStringLiteral("file"), &ScriptRunner::answer},
        {QStringLiteral("dump"), &ScriptRunner::dump},
        {QStringLiteral("expect message"), &ScriptRunner::expectMessage},
        {QStringLiteral("expect enabled"), &ScriptRunner::expectState},
        {QStringLiteral("expect disabled"), &ScriptRunner::expectState},
        {QStringLiteral("expect visible"), &ScriptRunner::expectState},
        {QStringLiteral("expect hidden"), &ScriptRunner::expectState},
        {QStringLiteral("expect text"), &ScriptRunner::expectText},
        {QStringLiteral("screenshot"), &ScriptRunner::grab},
        {QStringLiteral("close"), &ScriptRunner::close},
    };
    (this->*kActions.at(step.verb))(step);
}

void ScriptRunner::fail(const QString& why) {
    // Only the first failure is printed, with the line of the step being run; later calls are
    // ignored.
    if (m_failed) return;
    m_failed = true;
    m_out << "line " << m_currentLine << ": " << why << Qt::endl;
}

// It throws instead of returning, so checks inside const helpers can abort a step; run turns the
// exception into fail.
void ScriptRunner::refuse(const QString& why) {
    throw StepFailure{why};
}

// The innermost window the script runs in while it is visible, else Qt's active window, else any window.
QWidget* ScriptRunner::activeWindow() const {
    // Searches innermost first, skipping windows that were destroyed (their QPointer reads null)
    // or hidden.
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window)
        if (*window && (*window)->isVisible()) return *window;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QList<QWidget*> windows = visibleWindows(nullptr);
    return windows.isEmpty() ? nullptr : windows.first();
}

QObject& ScriptRunner::object(const Step& step) const {
    QObject* found = findObject(step.name(), activeWindow());
    if (!found) refuse(QStringLiteral("no %1 in the open windows").arg(step.name()));
    return *found;
}

template <class T>
T& ScriptRunner::widget(const Step& step) const {
    // qobject_cast gives null for a found object of another class, and the step is refused with
    // the class it wanted.
    T* found = qobject_cast<T*>(&object(step));
    if (!found)
        refuse(QStringLiteral("%1 is not a %2")
                   .arg(step.name(), QLatin1String(T::staticMetaObject.className())));
    return *found;
}

void ScriptRunner::requireUsable(const QWidget& widget, const Step& step) const {
    if (!widget.isVisible()) refuse(QStringLiteral("%1 is not visible").arg(step.name()));
    if (!widget.isEnabled()) refuse(QStringLiteral("%1 is disabled").arg(step.name()));
}

// Lets the windows handle what the step set off (repaints, queued handlers, windows released later).
void ScriptRunner::settle() const {
    QCoreApplication::processEvents();
    // processEvents alone may leave deleteLater requests pending. Sending them here destroys those
    // objects before the next step looks up names.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives `widget` the focus as a click would: its window becomes the active one first (a window that closed
// does not hand the activation back by itself on every platform).
void ScriptRunner::focus(QWidget& widget, const Step& step) const {
    QWidget* window = widget.window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
    }
    widget.setFocus(Qt::OtherFocusReason);
    // setFocus on an inactive window only records the focus for later, so hasFocus tells whether
    // the activation above took effect.
    if (!widget.hasFocus()) refuse(QStringLiteral("%1 cannot take the focus").arg(step.name()));
}

void ScriptRunner::screenshot(const QString& path) {
    QWidget* window = activeWindow();
    if (!window) refuse(QStringLiteral("no window to grab"));
    const QString file = m_folder.absoluteFilePath(path);
    // A failed save, for example into a missing directory, fails the step.
    if (!window->grab().save(file, "PNG")) refuse(QStringLiteral("cannot write %1").arg(file));
    m_out << "screenshot " << file << Qt::endl;
}

void ScriptRunner::grab(const Step& step) {
    screenshot(step.text);
}

void ScriptRunner::click(const Step& step) {
    QObject& target = object(step);
    // Menu and toolbar entries are QActions, clicked by triggering them; visibility and enablement
    // are read from the action itself.
    if (auto* action = qobject_cast<QAction*>(&target)) {
        if (!action->isVisible()) refuse(QStringLiteral("%1 is not visible").arg(step.name()));
        if (!action->isEnabled()) refuse(QStringLiteral("%1 is disabled").arg(step.name()));
        action->trigger();
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(&target);
    if (!button) refuse(QStringLiteral("%1 cannot be clicked").arg(step.name()));
    requireUsable(*button, step);
    // QAbstractButton::click presses and releases the button and toggles a checkable one, as a
    // mouse click would.
    button->click();
}

void ScriptRunner::type(const Step& step) {
    QObject& target = object(step);
    QLineEdit* edit = qobject_cast<QLineEdit*>(&target);
    if (auto* combo = qobject_cast<QComboBox*>(&target); combo && combo->isEditable())
        edit = combo->lineEdit();
    if (!edit) refuse(QStringLiteral("%1 takes no typing").arg(step.name()));
    requireUsable(*edit, step);
    if (edit->isReadOnly()) refuse(QStringLiteral("%1 is read-only").arg(step.name()));
    focus(*edit, step);
    // selectAll followed by insert replaces the whole text, and the result is validated as typed
    // input would be.
    edit->selectAll();
    edit->insert(step.text);
    // The edit's handlers run while it still has the focus. clearFocus then sends the focus-out
    // that leaving the field would send.
    settle();
    edit->clearFocus();
}

void ScriptRunner::choose(const Step& step) {
    auto& combo = widget<QComboBox>(step);
    requireUsable(combo, step);
    const int index = combo.findText(step.text, Qt::MatchExactly);
    if (index < 0) refuse(QStringLiteral("%1 has no entry %2").arg(step.name(), quoted(step.text)));
    focus(combo, step);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand.
    combo.setCurrentIndex(index);
    Q_EMIT combo.activated(index);
}

void ScriptRunner::check(const Step& step) {
    auto& box = widget<QCheckBox>(step);
    requireUsable(box, step);
    // Clicks only when the state differs, so "check x on" on a box already checked changes nothing
    // and fires no handler.
    if (box.isChecked() != (step.words[1] == QLatin1String("on"))) box.click();
}

void ScriptRunner::key(const Step& step) {
    // PortableText reads names such as Ctrl+S; only the first key of a sequence like Ctrl+K,Ctrl+C
    // is pressed.
    const QKeySequence sequence(step.words[1], QKeySequence::PortableText);
    if (sequence.isEmpty()) refuse(QStringLiteral("%1 is not a key").arg(quoted(step.words[1])));
    auto& target = widget<QWidget>(step);
    requireUsable(target, step);
    if (!target.isWindow()) focus(target, step);
    const QKeyCombination key = sequence[0];
    QTest::keyClick(&target, key.key(), key.keyboardModifiers());
}

void ScriptRunner::page(const Step& step) {
    // A QTabWidget keeps its pages in an inner stacked widget, so a page's tab widget is its
    // grandparent. indexOf confirms the widget is a page and not something nested inside one.
    auto& page = widget<QWidget>(step);
    QWidget* stack = page.parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs || tabs->indexOf(&page) < 0) refuse(QStringLiteral("%1 is not a tab page").arg(step.name()));
    tabs->setCurrentWidget(&page);
}

void ScriptRunner::row(const Step& step) {
    auto& view = widget<QAbstractItemView>(step);
    requireUsable(view, step);
    bool number = false;
    // Rows are one-based in scripts: "row grid 1" makes model row 0 current.
    const int row = step.words[1].toInt(&number);
    const int rows = view.model()->rowCount();
    if (!number || row < 1 || row > rows)
        refuse(QStringLiteral("%1 has %2 row(s), no row %3").arg(step.name()).arg(rows).arg(step.words[1]));
    const auto* table = qobject_cast<const QTableView*>(&view);
    // Starts at the current column, or at 0. In a table it moves right past hidden columns,
    // stopping at the last column even if that one is hidden.
    int column = view.currentIndex().isValid() ? view.currentIndex().column() : 0;
    while (table && column < view.model()->columnCount() - 1 && table->isColumnHidden(column)) ++column;
    focus(view, step);
    view.setCurrentIndex(view.model()->index(row - 1, column));
    settle();
    // The current row is read back after events have settled, since the view or its handlers may
    // keep the cursor elsewhere.
    if (view.currentIndex().row() != row - 1)
        refuse(QStringLiteral("row %1 cannot be made current").arg(row));
}

void ScriptRunner::cell(const Step& step) {
    row(step);
    auto& view = widget<QAbstractItemView>(step);
    const QString& fieldName = step.words[2];
    int column = -1;
    // Columns are found as child objects carrying fieldName and index properties. Names compare
    // case-insensitively, and the last matching child wins.
    for (const QObject* child : view.children())
        if (child->property("fieldName").toString().compare(fieldName, Qt::CaseInsensitive) == 0)
            column = child->property("index").toInt();
    if (column < 0) refuse(QStringLiteral("%1 has no column of %2").arg(step.name(), fieldName));
    const QModelIndex index = view.model()->index(view.currentIndex().row(), column);
    if (!(index.flags() & Qt::ItemIsEditable))
        refuse(QStringLiteral("the cell of %1 is read-only").arg(fieldName));
    // Listens only for this step; the object's destruction disconnects it.
    CellRejections rejections(*view.model());
    view.setCurrentIndex(index);
    // A rejection is printed, not raised. If setData returns false or valueRejected is heard,
    // "rejected:" is printed with the model's text, and the script goes on so later steps can
    // check the outcome.
    if (!view.model()->setData(index, step.text, Qt::EditRole) || rejections.heard())
        m_out << "rejected:"
              << (rejections.text().isEmpty() ? QString() : QLatin1Char(' ') + rejections.text()) << Qt::endl;
}

void ScriptRunner::answer(const Step& step) {
    // "file cancel" queues an empty path, which the desktop returns as a cancelled dialog; any
    // other text resolves against the script's folder.
    if (step.verb == QLatin1String("file"))
        m_desktop.queueFile(step.text == QLatin1String("cancel") ? QString()
                                                                 : m_folder.absoluteFilePath(step.text));
    else
        m_desktop.queueAnswer(answerOf(step.words[0]));
}

void ScriptRunner::dump(const Step& step) {
    QObject& target = object(step);
    QStringList lines;
    // A QListView is also a QAbstractItemView, so it is tested first and dumped as a log.
    if (const auto* log = qobject_cast<const QListView*>(&target))
        lines = dumpLog(*log);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(&target))
        lines = dumpGrid(*view);
    else
        refuse(QStringLiteral("%1 is neither a grid nor a log").arg(step.name()));
    for (const QString& line : std::as_const(lines)) m_out << line << Qt::endl;
}

void ScriptRunner::expectMessage(const Step& step) {
    const std::optional<QString> last = m_desktop.lastMessage();
    if (!last) refuse(QStringLiteral("no message was shown"));
    // Both sides are compared in scriptText form, so a script writes line breaks as \n.
    if (scriptText(*last) != step.text)
        refuse(QStringLiteral("the last message was %1").arg(quoted(scriptText(*last))));
}

void ScriptRunner::expectState(const Step& step) {
    QObject& target = object(step);
    bool enabled = false;
    bool visible = false;
    if (const auto* action = qobject_cast<const QAction*>(&target)) {
        enabled = action->isEnabled();
        visible = action->isVisible();
    } else if (const auto* widget = qobject_cast<const QWidget*>(&target)) {
        enabled = widget->isEnabled();
        visible = widget->isVisible();
    } else {
        refuse(QStringLiteral("%1 is neither a widget nor a menu item").arg(step.name()));
    }
    // The state is the verb's second word, for example "hidden" from "expect hidden"; the final
    // branch of the chain below tests that one.
    const QString state = step.verb.mid(QStringLiteral("expect ").size());
    const bool holds = state == QLatin1String("enabled")    ? enabled
                       : state == QLatin1String("disabled") ? !enabled
                       : state == QLatin1String("visible")  ? visible
                                                            : !visible;
    if (!holds) refuse(QStringLiteral("%1 is not %2").arg(step.name(), state));
}

void ScriptRunner::expectText(const Step& step) {
    const std::optional<QString> text = shownText(object(step));
    if (!text) refuse(QStringLiteral("%1 shows no text").arg(step.name()));
    // The text is accepted either as shown or as withoutMnemonics returns it; a failure quotes it
    // as shown.
    if (scriptText(*text) != step.text && scriptText(withoutMnemonics(*text)) != step.text)
        refuse(QStringLiteral("%1 shows %2").arg(step.name(), quoted(scriptText(*text))));
}

void ScriptRunner::close(const Step&) {
    // Closing the window a nested run is running in ends that run's loop once the window is no
    // longer visible.
    QWidget* window = activeWindow();
    if (!window) refuse(QStringLiteral("no window to close"));
    window->close();
}

}  // namespace automation
