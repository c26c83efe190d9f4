/*
 * Fills one namespace table and two registries for each test by calling the enumeration,
 * common-contract and test-service registrations in that order. A writer and a reader are then
 * built over the type registry. Helpers fetch the ITeste and ITesteRpc interfaces, an ITeste
 * method by name, and a namespace URI by key.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "service_bindings/TestService.h"

// Registries holding the freight family's enumerations and common contracts and the test service, with a
// writer and a reader over them.
class FreightFixture : public ::testing::Test {
protected:
    FreightFixture() {
        freight::registerFreightEnumerations(types, interfaces, ns);
        freight::registerFreightCommon(types, interfaces, ns);
        freight_test::registerTestService(types, interfaces, ns);
    }

    // Dereferences the lookup without a check, so it relies on the constructor's third call having
    // registered ITeste and ITesteRpc.
    const soap::InterfaceInfo& teste() const { return *interfaces.find(QStringLiteral("ITeste")); }
    const soap::InterfaceInfo& rpc() const { return *interfaces.find(QStringLiteral("ITesteRpc")); }
    const soap::MethodInfo& method(const char* name) const {
        return teste().method(QString::fromLatin1(name));
    }
    QString uri(const char* key) const { return ns.uri(QString::fromLatin1(key)); }

    service_bindings::ServiceNamespaces ns;
    soap::TRemotableTypeRegistry types;
    soap::TInvokableClassRegistry interfaces;
    // Declared after types, and members initialize in declaration order, so the writer and the
    // reader are built from a registry that already exists.
    soap::SoapWriter writer{types};
    soap::SoapReader reader{types};
};
