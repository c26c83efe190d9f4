#include "SearchDialogs.h"

#include <utility>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "platform/ui/app/LibraryApplication.h"

namespace forms {

namespace {

template <class Dialog>
void create(ui::LibraryApplication& application, Dialog*& instance) {
    if (instance) return;
    instance = application.adopt(new Dialog);
    // Also when the application object frees it first (an unload without LibExit).
    QObject::connect(instance, &QObject::destroyed, [&instance] { instance = nullptr; });
}

// The global reference is cleared before the dialog goes, so nothing reaches a dialog being destroyed.
template <class Dialog>
void release(Dialog*& instance) {
    delete std::exchange(instance, nullptr);
}

}  // namespace

void CriaPesquisasGlobais(ui::LibraryApplication& application) {
    create(application, F_PesquisaGlobal5);
    create(application, F_PesquisaGlobal2);
    create(application, F_PesquisaGlobal);
}

void LiberaPesquisasGlobais() {
    release(F_PesquisaGlobal5);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal);
}

}  // namespace forms
