/*
 * Puts every binding module's SOAP contracts into the registries, with namespaces read from the
 * installation's INI settings. The argument-free overload opens those settings, builds
 * ServiceNamespaces from them and hands the process-wide RemClassRegistry() and InvRegistry() to
 * the second overload. That overload calls each module's register function in one fixed order with
 * the same three arguments. A static flag keeps the whole sequence to one successful run per
 * process.
 */
#include "ServiceBindings.h"

#include <QSettings>

#include "ServiceNamespaces.h"
#include "platform/db/InstallationSettings.h"
#include "service_bindings/FreightCommon.h"
#include "service_bindings/FreightEnumerations.h"
#include "service_bindings/InvoiceCareServices1.h"
#include "service_bindings/U_AverbacaoSeguroATM.h"
#include "service_bindings/U_RoterizacaoVisilogWS.h"
#include "service_bindings/WSCTe.h"
#include "service_bindings/WSCargas.h"
#include "service_bindings/WSIntegracaoRavex.h"
#include "service_bindings/WSIntegracaoSafeTrace.h"
#include "service_bindings/WSMDFe.h"
#include "service_bindings/WSNFe.h"
#include "service_bindings/WS_CEP.h"
#include "service_bindings/WS_MDE.h"
#include "service_bindings/WS_PamCard.h"

namespace service_bindings {

void registerServiceBindings() {
    // Once per process: nothing is unregistered at unload, so a load sequence that runs again in the same
    // process (the library loaded a second time) finds every binding in place.
    static bool registered = false;
    if (registered) return;
    QSettings settings(db::installationSettingsPath(), QSettings::IniFormat);
    // The namespaces are read and checked as an argument, before any module registers, so a
    // malformed setting makes this call throw before either registry is touched.
    registerServiceBindings(soap::RemClassRegistry(), soap::InvRegistry(),
                            ServiceNamespaces::fromSettings(settings));
    // The flag is set only after every registration returned. When fromSettings or a module
    // throws, it stays false and the next call tries everything again.
    registered = true;
}

void registerServiceBindings(soap::TRemotableTypeRegistry& types, soap::TInvokableClassRegistry& interfaces,
                             const ServiceNamespaces& namespaces) {
    freight::registerFreightEnumerations(types, interfaces, namespaces);
    freight::registerFreightCommon(types, interfaces, namespaces);
    freight::registerWSCargas(types, interfaces, namespaces);
    freight::registerWSCTe(types, interfaces, namespaces);
    freight::registerWSMDFe(types, interfaces, namespaces);
    freight::registerWSNFe(types, interfaces, namespaces);
    WSIntegracaoRavex::registerWSIntegracaoRavex(types, interfaces, namespaces);
    WS_PamCard::registerWS_PamCard(types, interfaces, namespaces);
    InvoiceCareServices1::registerInvoiceCareServices1(types, interfaces, namespaces);
    WS_MDE::registerWS_MDE(types, interfaces, namespaces);
    WS_CEP::registerWS_CEP(types, interfaces, namespaces);
    U_AverbacaoSeguroATM::registerU_AverbacaoSeguroATM(types, interfaces, namespaces);
    U_RoterizacaoVisilogWS::registerU_RoterizacaoVisilogWS(types, interfaces, namespaces);
    WSIntegracaoSafeTrace::registerWSIntegracaoSafeTrace(types, interfaces, namespaces);
}

}  // namespace service_bindings
