#pragma once

#include <gtest/gtest.h>

#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "service_bindings/ServiceBindings.h"

// Fresh registries holding every binding module, as the library's load registers them, with a writer and a
// reader over them.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() { service_bindings::registerServiceBindings(types, interfaces, ns); }

    const soap::InterfaceInfo& iface(const char* name) const {
        const soap::InterfaceInfo* info = interfaces.find(QString::fromLatin1(name));
        if (!info) throw std::runtime_error(std::string("no interface ") + name);
        return *info;
    }
    // The request the serializer writes for an operation of an interface.
    QByteArray request(const char* interfaceName, const char* operation,
                       const soap::ValueList& arguments) const {
        const soap::InterfaceInfo& info = iface(interfaceName);
        return writer.request(info, info.method(QString::fromLatin1(operation)), arguments);
    }
    QString uri(const char* key) const { return ns.uri(QString::fromLatin1(key)); }
    // A text with {Key} placeholders of namespace keys replaced by {uri}, for outlines with namespaces.
    QString withUris(QString text, std::initializer_list<const char*> keys) const {
        for (const char* key : keys)
            text.replace(u'{' + QString::fromLatin1(key) + u'}', u'{' + uri(key) + u'}');
        return text;
    }

    service_bindings::ServiceNamespaces ns;
    soap::TRemotableTypeRegistry types;
    soap::TInvokableClassRegistry interfaces;
    soap::SoapWriter writer{types};
    soap::SoapReader reader{types};
};
