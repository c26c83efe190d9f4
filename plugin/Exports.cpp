// The plug-in's face to the host: the load and unload of the shared library and its exported C functions.
// Only these symbols leave the library (exports.map). No exception crosses them: what a call raises goes to
// the library's exception handling (the error dialog once DBSync has installed it), as an error inside a
// window would.

#include <cstdint>

#include "EntryPoints.h"
#include "LoadSequence.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/Guard.h"

namespace {

// The library's main block: the load sequence, then at unload its undoing.
struct LoadedLibrary {
    LoadedLibrary() { ui::guarded(plugin::loadLibrary); }
    ~LoadedLibrary() { ui::guarded(plugin::unloadLibrary); }
};

// Runs the main block on the first call of an export, once dlopen has initialised every static of the
// library: C++ orders no initialisers across files, so a main block run from one of them could meet
// statics not made yet. Made here, it is also the first thing dlclose destroys.
void ensureLoaded() {
    static const LoadedLibrary loaded;
}

}  // namespace

extern "C" {

// The host's arguments: the first of DBSync and Ex_F_IntegracaoEPTA and the third of DBSync carry nothing.
__attribute__((visibility("default"))) void DBSync(std::uintptr_t, std::uintptr_t databaseHandle,
                                                   std::uintptr_t) {
    ensureLoaded();
    ui::guarded([databaseHandle] { plugin::DBSync(db::DatabaseHandle{databaseHandle}); });
}

__attribute__((visibility("default"))) void Ex_F_IntegracaoEPTA(std::uintptr_t, std::uint8_t modal) {
    ensureLoaded();
    ui::guarded([modal] { plugin::Ex_F_IntegracaoEPTA(modal != 0); });
}

__attribute__((visibility("default"))) void LibExit() {
    ensureLoaded();
    ui::guarded(plugin::LibExit);
}

// The host's automation hands the library its scripted desktop (an object of the host's copy of the UI
// platform, built from the same sources); null goes back to the library's own desktop.
__attribute__((visibility("default"))) void NubraAutomationDesktop(void* desktop) {
    ensureLoaded();
    ui::setDesktop(static_cast<ui::Desktop*>(desktop));
}

}  // extern "C"
