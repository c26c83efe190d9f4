#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

// The plug-in loaded as the ERP loads it: dlopen runs its load sequence, dlclose its unload.
class PluginLibrary {
public:
    struct LoadError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Loads the library and finds its exports; throws LoadError with the loader's reason.
    explicit PluginLibrary(const QString& path);
    ~PluginLibrary();  // unloads
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    void DBSync(std::uintptr_t databaseHandle) const { m_dbSync(0, databaseHandle, 0); }
    void Ex_F_IntegracaoEPTA(bool modal) const { m_open(0, modal ? 1 : 0); }
    void LibExit() const { m_libExit(); }
    // Hands the plug-in the desktop its windows talk to (null: its own).
    void useDesktop(void* desktop) const { m_useDesktop(desktop); }

private:
    void* m_library;
    void (*m_dbSync)(std::uintptr_t, std::uintptr_t, std::uintptr_t);
    void (*m_open)(std::uintptr_t, std::uint8_t);
    void (*m_libExit)();
    void (*m_useDesktop)(void*);
};
