#pragma once

#include "platform/soap/TInvokableClassRegistry.h"
#include "platform/soap/TRemotableTypeRegistry.h"
#include "service_bindings/ServiceNamespaces.h"

namespace service_bindings {

// Registers the contracts of every binding module in the process's registries (RemClassRegistry(),
// InvRegistry()), with the namespaces of the installation's settings (group "SoapNamespaces"). The
// library's load sequence calls it first; a second call in the same process does nothing. Throws
// std::invalid_argument naming a setting whose value lacks the structure its namespace must have.
void registerServiceBindings();

// Registers every binding module in the given registries, with the given namespaces.
void registerServiceBindings(soap::TRemotableTypeRegistry& types, soap::TInvokableClassRegistry& interfaces,
                             const ServiceNamespaces& namespaces);

}  // namespace service_bindings
