#pragma once

// Registers the contracts of every binding module in the process's registries (RemClassRegistry(),
// InvRegistry()), with the namespaces of the installation's settings (group "SoapNamespaces"). The
// library's load sequence calls it once, first. Throws std::invalid_argument naming a setting whose value
// lacks the structure its namespace must have.
namespace service_bindings {

void registerServiceBindings();

}  // namespace service_bindings
