#pragma once

#include <QDateTime>
#include <functional>

#include "platform/db/Engine.h"

// The library's three entry points as the host calls them, on its GUI thread, between load and unload. Each
// may throw; the exported functions (Exports.cpp) keep exceptions from reaching the host.
namespace plugin {

// Follows the host's connection, in this order: makes the hidden application window; installs F_Erro as the
// exception handler; closes every data set of Database1 and Database1 itself; attaches it to `handle`;
// reads (and deletes) the host's session rows into the parameter text; detaches; replaces the whole
// parameter list with that text; attaches again; makes "LANGUAGE" (1 when missing, not a number or not a
// language) the active language. May be called again. A step that fails ends the call; the steps before it
// stay done.
void DBSync(db::DatabaseHandle handle);

// Opens the integration window. The server's time is read in both modes. Modal: when the server's clock and
// the workstation's are more than three hours apart, a warning instead of the window; otherwise the window
// shown modally; either way the window is destroyed afterwards and F_IntegracaoEPTA cleared. Modeless: the
// window is shown and the call returns; closing it hides it, and it lives until the library is unloaded.
// When the server's time cannot be read, the window is destroyed and the error goes to the caller.
void Ex_F_IntegracaoEPTA(bool modal);

// Removes the exception handler first (so nothing reaches a dialog being destroyed), then frees
// F_PesquisaGlobal5, F_PesquisaGlobal2, F_PesquisaGlobal, F_Erro and DataModule_Library in that order, each
// reference cleared before its object goes.
void LibExit();

// Whether two clocks are close enough for the modal window: at most three hours apart, either way.
bool relogiosProximos(const QDateTime& servidor, const QDateTime& local);

// The workstation's clock, read by Ex_F_IntegracaoEPTA; an empty function restores the real one.
using LocalClock = std::function<QDateTime()>;
void setLocalClock(LocalClock clock);

}  // namespace plugin
