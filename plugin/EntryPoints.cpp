/*
 * Carries out the host's three calls and the clock check behind them. DBSync reuses the data
 * module's Database1 on the host's handle: attached, it reads the session rows; it then attaches
 * again with those rows as its whole parameter list and applies their language.
 * Ex_F_IntegracaoEPTA makes the window through IntegrationWindow, which points the global
 * F_IntegracaoEPTA at it for as long as it lives, and then either hands it to the application
 * object or shows it modally and lets it go. LibExit undoes what the load sequence made, and
 * setLocalClock swaps the workstation clock read here.
 */
#include "EntryPoints.h"

#include <memory>
#include <utility>

#include "LoadSequence.h"
#include "boundary/SharedRoutines.h"
#include "boundary/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "framework/forms/FormLifecycle.h"
#include "framework/search/SearchDialogs.h"
#include "fuel_integration/U_IntegracaoEPTA.h"
#include "platform/ui/app/Desktop.h"
#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/MessageBox.h"

namespace plugin {

namespace {

constexpr qint64 kToleranciaRelogioMs = 3 * 60 * 60 * 1000;  // 0.125 day

LocalClock s_localClock;

QDateTime horaLocal() {
    // An empty std::function tests false, so with no clock set, or after setLocalClock with an
    // empty one, the real current time is used.
    return s_localClock ? s_localClock() : QDateTime::currentDateTime();
}

// Owns one integration window: destroys it (running its FormDestroy) when the owner goes, and clears
// F_IntegracaoEPTA when it still names that window.
class IntegrationWindow {
public:
    IntegrationWindow() : m_form(forms::CreateForm<TF_IntegracaoEPTA>()) { F_IntegracaoEPTA = m_form.get(); }
    ~IntegrationWindow() {
        // A window made later has already taken the global; without this check, destroying the
        // older window would clear the newer one's reference.
        if (F_IntegracaoEPTA == m_form.get()) F_IntegracaoEPTA = nullptr;
    }
    IntegrationWindow(const IntegrationWindow&) = delete;
    IntegrationWindow& operator=(const IntegrationWindow&) = delete;

    TF_IntegracaoEPTA& form() const { return *m_form; }

private:
    forms::FormPtr<TF_IntegracaoEPTA> m_form;
};

// A modeless window kept by the application object until unload.
class ModelessWindow : public QObject {
public:
    explicit ModelessWindow(std::unique_ptr<IntegrationWindow> window) : m_window(std::move(window)) {}

private:
    std::unique_ptr<IntegrationWindow> m_window;
};

int idiomaDosParametros(const db::ParameterList& params) {
    bool numero = false;
    const int idioma = params.value(QStringLiteral("LANGUAGE")).trimmed().toInt(&numero);
    // Examples: " 3 " trims to 3 and is kept when NumOfLanguages is at least 3, while "0", "abc"
    // or a missing key give 1.
    return numero && idioma >= 1 && idioma <= ui::LanguageDispatcher::NumOfLanguages ? idioma : 1;
}

}  // namespace

void DBSync(db::DatabaseHandle handle) {
    ui::LibraryApplication& application = libraryApplication();
    application.applicationWindow();
    errors::installExceptionHandler(application, *F_Erro);
    db::Database& Database1 = DataModule_Library->Database1;
    Database1.closeDataSets();
    Database1.close();
    Database1.attach(handle);
    const QString parametros = LeParametrosSessao();
    // The session text is read while attached, and the parameter list is replaced only while
    // detached, before attaching again.
    Database1.detach();
    Database1.params() = db::ParameterList(parametros.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    Database1.attach(handle);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(idiomaDosParametros(Database1.params()));
}

void Ex_F_IntegracaoEPTA(bool modal) {
    // The window is made before the server time is read, so a throw from DataHoraServidor destroys
    // it through the unique_ptr.
    auto window = std::make_unique<IntegrationWindow>();
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = horaLocal();
    if (!modal) {
        window->form().show();
        libraryApplication().adopt(new ModelessWindow(std::move(window)));
        return;
    }
    if (!relogiosProximos(servidor, local))
        ui::messageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                       ui::MessageKind::Warning);
    else
        ui::desktop().showModal(window->form());
}

void LibExit() {
    if (ui::LibraryApplication* application = ui::LibraryApplication::instance())
        application->clearExceptionHandler();
    forms::LiberaPesquisasGlobais();
    delete std::exchange(F_Erro, nullptr);
    delete std::exchange(DataModule_Library, nullptr);
}

bool relogiosProximos(const QDateTime& servidor, const QDateTime& local) {
    // The check is inclusive: times exactly 10,800,000 ms apart pass and one more millisecond
    // fails. qAbs makes the order of the two arguments irrelevant.
    return qAbs(servidor.msecsTo(local)) <= kToleranciaRelogioMs;
}

void setLocalClock(LocalClock clock) {
    s_localClock = std::move(clock);
}

}  // namespace plugin
