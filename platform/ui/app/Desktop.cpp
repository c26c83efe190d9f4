/*
 * Holds the process's current desktop in one function-local pointer, falling back to a QtDesktop
 * built on first use, and gives scoped helpers that switch the desktop or the cursor.
 */
#include "Desktop.h"

#include <QtGlobal>
#include <stdexcept>

#include "QtDesktop.h"

namespace ui {

namespace {

Desktop*& currentDesktop() {
    static Desktop* current = nullptr;
    return current;
}

}  // namespace

// A desktop that does not say how it prints (a headless automation) refuses rather than reach a printer.
void Desktop::previewReport(PrintableDocument&) {
    throw std::runtime_error("Esta área de trabalho não mostra relatórios");
}

void Desktop::printReport(PrintableDocument&) {
    throw std::runtime_error("Esta área de trabalho não imprime relatórios");
}

Desktop& desktop() {
    if (Desktop* current = currentDesktop()) return *current;
    static QtDesktop qtDesktop;
    return qtDesktop;
}

void setDesktop(Desktop* desktop) {
    currentDesktop() = desktop;
}

// The previous pointer may be nullptr (the Qt desktop); overrides must end in reverse order of
// creation.
DesktopOverride::DesktopOverride(Desktop& desktop) : m_previous(currentDesktop()) {
    setDesktop(&desktop);
}

DesktopOverride::~DesktopOverride() {
    setDesktop(m_previous);
}

SqlWaitCursor::SqlWaitCursor() : m_desktop(desktop()) {
    m_desktop.setCursor(CursorShape::SqlWait);
}

SqlWaitCursor::~SqlWaitCursor() {
    // Everything is caught so that a failure here cannot escape a destructor during unwinding.
    try {
        m_desktop.setCursor(CursorShape::Default);
    } catch (...) {
        qWarning("ui::SqlWaitCursor: the default cursor could not be restored");
    }
}

}  // namespace ui
