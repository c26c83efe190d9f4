// SOAP answers come from outside services: any bytes give a filled object or a SoapError, never a crash, a
// leak or undefined behaviour; and whatever the reader accepts, the writer writes back so that reading and
// writing it again gives the very same message. The first byte picks the operation (document/literal
// answers with nested objects, arrays, pages, an unbounded array, an XML document, and an RPC answer).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/soap/SoapReader.h"
#include "platform/soap/SoapWriter.h"
#include "service_bindings/TestService.h"

namespace {

struct Contracts {
    Contracts() {
        freight::registerFreightEnumerations(types, interfaces, ns);
        freight::registerFreightCommon(types, interfaces, ns);
        freight_test::registerTestService(types, interfaces, ns);
        const soap::InterfaceInfo* teste = interfaces.find(QStringLiteral("ITeste"));
        const soap::InterfaceInfo* rpc = interfaces.find(QStringLiteral("ITesteRpc"));
        for (const auto& method : teste->methods) operations.emplace_back(teste, &method);
        operations.emplace_back(rpc, &rpc->methods.front());
    }
    service_bindings::ServiceNamespaces ns;
    soap::TRemotableTypeRegistry types;
    soap::TInvokableClassRegistry interfaces;
    std::vector<std::pair<const soap::InterfaceInfo*, const soap::MethodInfo*>> operations;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Contracts contracts;
    if (size < 1) return 0;
    const auto [iface, method] = contracts.operations[data[0] % contracts.operations.size()];
    const QByteArray message(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const soap::SoapReader reader(contracts.types);
    const soap::SoapWriter writer(contracts.types);
    soap::OwnedValue result;
    try {
        result = soap::OwnedValue(reader.response(*iface, *method, message).takeResult());
    } catch (const soap::SoapError&) {
        return 0;
    }
    const QByteArray written = writer.response(*iface, *method, result.get());
    const soap::OwnedValue again(reader.response(*iface, *method, written).takeResult());
    if (writer.response(*iface, *method, again.get()) != written) __builtin_trap();
    return 0;
}
