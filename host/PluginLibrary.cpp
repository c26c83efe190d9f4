/*
 * Loads the plug-in with dlopen, binding every symbol at once and keeping them out of the global
 * namespace, then resolves its four exports by name. A missing library or export throws LoadError,
 * so a constructed object holds all four.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {

template <class Function>
Function exported(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        const std::string why = std::string("the plug-in does not export ") + name;
        // The throw aborts the constructor, so the destructor never runs and the handle must be
        // closed here.
        dlclose(library);
        throw PluginLibrary::LoadError(why);
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

PluginLibrary::PluginLibrary(const QString& path)
    : m_library(dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_library) throw LoadError(dlerror());
    m_dbSync = exported<decltype(m_dbSync)>(m_library, "DBSync");
    m_open = exported<decltype(m_open)>(m_library, "Ex_F_IntegracaoEPTA");
    m_libExit = exported<decltype(m_libExit)>(m_library, "LibExit");
    m_useDesktop = exported<decltype(m_useDesktop)>(m_library, "NubraAutomationDesktop");
}

PluginLibrary::~PluginLibrary() {
    dlclose(m_library);
}
