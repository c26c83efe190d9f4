#include "LoadSequence.h"

#include <memory>
#include <stdexcept>

#include "boundary/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "framework/search/SearchDialogs.h"
#include "json_maps/JsonConstants.h"
#include "json_maps/U_MapeamentoDadosPlugBoleto.h"
#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/i18n/FormatSettings.h"
#include "service_bindings/ServiceBindings.h"

namespace plugin {

namespace {

std::unique_ptr<ui::LibraryApplication> s_application;

}  // namespace

void loadLibrary() {
    // What the units' initialisation does in the ERP's own build: the contracts' and the maps' registrations
    // and the JSON constants.
    service_bindings::registerServiceBindings();
    json_maps::buildPlugBoletoMaps();
    json_maps::createJsonConstants();
    s_application = std::make_unique<ui::LibraryApplication>();
    // The grids need no deferred start-up here: they are ready before the first window is made.
    forms::CriaPesquisasGlobais(*s_application);
    F_Erro = s_application->adopt(new TF_Erro);
    DataModule_Library = s_application->adopt(new TDataModule_Library);
    ui::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
}

void unloadLibrary() {
    json_maps::freePlugBoletoMaps();
    json_maps::releaseJsonConstants();
    s_application.reset();
    // Only set when LibExit never ran; the application object has freed both.
    F_Erro = nullptr;
    DataModule_Library = nullptr;
}

ui::LibraryApplication& libraryApplication() {
    if (!s_application) throw std::logic_error("plugin: the library is not loaded");
    return *s_application;
}

}  // namespace plugin
