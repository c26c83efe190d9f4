#include "ServiceBindings.h"

#include <QSettings>

#include "ServiceNamespaces.h"
#include "platform/db/InstallationSettings.h"
#include "platform/soap/TInvokableClassRegistry.h"
#include "platform/soap/TRemotableTypeRegistry.h"
#include "service_bindings/FreightCommon.h"
#include "service_bindings/FreightEnumerations.h"

namespace service_bindings {

void registerServiceBindings() {
    QSettings settings(db::installationSettingsPath(), QSettings::IniFormat);
    const ServiceNamespaces namespaces = ServiceNamespaces::fromSettings(settings);
    freight::registerFreightEnumerations(soap::RemClassRegistry(), soap::InvRegistry(), namespaces);
    freight::registerFreightCommon(soap::RemClassRegistry(), soap::InvRegistry(), namespaces);
}

}  // namespace service_bindings
