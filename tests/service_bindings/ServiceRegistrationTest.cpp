/*
 * Checks the interface and type registrations that ServicesFixture exposes for the service
 * bindings. ServiceRegistration adds helpers that list the operation or parameter names of an
 * interface. It also adds a recursive walk that starts from an operation's parameters and result
 * and follows every class member, asserting that each class, enumeration and array it meets is
 * registered. The tests compare each interface's GUID, namespace, encoding, first SOAP action,
 * style and operation count against a table, and check that operations and parameters keep their
 * declared order and names. They also check the flag and attribute records on some freight
 * operations and on the payment card operation, and that four other interfaces carry none.
 */
#include <QSet>

#include "../platform/soap/QStringPrinter.h"
#include "ServicesFixture.h"
#include "service_bindings/WSIntegracaoRavex.h"

using namespace soap;

namespace {

class ServiceRegistration : public ServicesFixture {
protected:
    // Returns the names in the order the interface stores its methods, which the order test
    // compares with the declared order.
    QStringList operationNames(const char* name) const {
        QStringList names;
        for (const auto& method : iface(name).methods) names.append(method.name);
        return names;
    }
    QStringList parameterNames(const char* name, const char* operation) const {
        QStringList names;
        // method() looks the operation up by name; the parameter names come back in stored order.
        for (const auto& param : iface(name).method(QString::fromLatin1(operation)).params)
            names.append(param.name);
        return names;
    }

    // Follows a type through the members of its class, expecting every class and enumeration registered.
    void expectRegistered(const TypeRef& type, const QString& path, QSet<QString>& seen) const {
        // An enumeration ends its branch of the walk: it has no members, so only its registration
        // is checked.
        if (type.kind == TypeRef::Kind::Enumeration) {
            EXPECT_NE(types.findEnum(type.ns, type.xmlName), nullptr) << qPrintable(path);
            return;
        }
        // Builtin kinds such as strings leave here. The seen set, keyed by namespace and XML name
        // joined by a space, stops recursion on classes that refer to themselves or to each other.
        // It also avoids rechecking classes reached from many operations. The later test looks
        // entries up in the same format.
        if (type.kind != TypeRef::Kind::Class || seen.contains(type.ns + u' ' + type.xmlName)) return;
        seen.insert(type.ns + u' ' + type.xmlName);
        const ClassInfo* info = types.findClass(type.ns, type.xmlName);
        // ASSERT returns from this helper only, so a missing class ends this branch while the
        // caller keeps walking the other members.
        ASSERT_NE(info, nullptr) << qPrintable(path);
        for (const MemberInfo& member : info->members) {
            const QString at = path + u'.' + member.name;
            // An array member also needs its wrapper registered under the member's item namespace,
            // named "ArrayOf" followed by the schema name of the element type.
            if (member.isArray) {
                EXPECT_NE(types.findArray(member.itemNamespace,
                                          QStringLiteral("ArrayOf") + member.type.schemaName()),
                          nullptr)
                    << qPrintable(at);
            }
            // The walk recurses for array members too, so the element type is checked as well. The
            // path grows by one member name per level, so a failure message locates the member.
            expectRegistered(member.type, at, seen);
        }
    }
};

}  // namespace

TEST_F(ServiceRegistration, RegistersEachInterfaceWithItsNamespaceEncodingActionStyleAndOperations) {
    const QString def = ns.defaultService, routing = ns.routingService;
    // The expected action is spelled out for each interface because its form differs between them.
    // Some join the interface and operation names, some use only the operation name, and the RPC
    // ones use '#'. An empty action means none is registered.
    const struct {
        const char* name;
        const char* guid;
        QString ns;
        const char* encoding;
        QString action;  // of the interface's first operation; empty: none registered
        bool document;
        std::size_t operations;
    } cases[] = {
        {"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", def, "utf-8",
         def + "ICargas/GerarEncaixeRetira", true, 101},
        {"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", def, "utf-8", def + "ICTe/BuscarAverbacaoCTes",
         true, 42},
        {"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", def, "utf-8", def + "IMDFe/BuscarMDFes", true,
         11},
        {"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", def, "utf-8",
         def + "INFe/BuscarNotasFiscaisVinculadas", true, 34},
        {"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", routing, "utf-8",
         routing + "/sgrImportarProgramacao", true, 27},
        {"SiviraFullWebServiceHttpGet",
         "{B967EE7D-5068-8102-A688-E873E4CF59D9}",
         routing,
         "utf-8",
         {},
         false,
         11},
        {"SiviraFullWebServiceHttpPost",
         "{6C49A10C-1583-6431-6EDC-3E776CC236E0}",
         routing,
         "utf-8",
         {},
         false,
         11},
        {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", ns.paymentCardService, "", {}, true, 1},
        {"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", def, "utf-8",
         def + "ObterDadosNFe", true, 2},
        {"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_SDM-ISDM", "utf-8",
         "urn:U_SDM-ISDM#AS_ApplyUpdates", false, 9},
        {"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_SDM-ISDMCep", "utf-8",
         "urn:U_SDM-ISDMCep#AS_ApplyUpdates", false, 9},
        {"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1",
         "urn:ATMWebSvr#averbaCTe", false, 7},
        {"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", def, "utf-8", def + "getRotas",
         true, 3},
        {"LeitorCarnesWS",
         "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
         ns.traceabilityService,
         "UTF-8",
         {},
         true,
         1},
    };
    // Comparing the count makes the table exhaustive: a newly registered interface fails this test
    // until a row is added for it.
    EXPECT_EQ(interfaces.count(), static_cast<qsizetype>(std::size(cases)));
    for (const auto& c : cases) {
        const InterfaceInfo& info = iface(c.name);
        EXPECT_EQ(info.iid, QUuid(QString::fromLatin1(c.guid))) << c.name;
        // Lookup by GUID must return the very object found by name, so the addresses are compared.
        EXPECT_EQ(interfaces.find(QUuid(QString::fromLatin1(c.guid))), &info) << c.name;
        EXPECT_EQ(info.ns, c.ns) << c.name;
        EXPECT_EQ(info.encoding, QString::fromLatin1(c.encoding)) << c.name;
        // front() needs at least one operation; every row's operation count is at least one.
        EXPECT_EQ(info.soapAction(info.methods.front()), c.action) << c.name;
        EXPECT_EQ(info.isDocument(), c.document) << c.name;
        EXPECT_EQ(info.methods.size(), c.operations) << c.name;
        for (const auto& method : info.methods) EXPECT_TRUE(method.externalName.isEmpty()) << c.name;
    }
}

TEST_F(ServiceRegistration, RegistersEveryTypeEveryOperationReaches) {
    QSet<QString> seen;
    // These are the same interfaces as the registration table. Paths have the form
    // interface.operation(parameter for a parameter and interface.operation: for a result, so a
    // failure names where the type was reached.
    for (const char* name :
         {"ICargas", "ICTe", "IMDFe", "INFe", "SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
          "SiviraFullWebServiceHttpPost", "WSTransacional", "InvoiceCareServicesSoap", "ISDM", "ISDMCep",
          "ATMWebSvrPortType", "VisiLog_Rotas_PRO_WSSoap", "LeitorCarnesWS"}) {
        for (const auto& method : iface(name).methods) {
            const QString at = QString::fromLatin1(name) + u'.' + method.name;
            for (const auto& param : method.params)
                expectRegistered(param.type, at + u'(' + param.name, seen);
            // The result is optional; an operation without one contributes only its parameter
            // types.
            if (method.result) expectRegistered(method.result->type, at + u':', seen);
        }
    }
    // The walk went through members down to the innermost types of each family.
    for (const auto& [key, name] : {std::pair{"WebService.Carga", "BookingStatusAir"},
                                    {"Embarcador.CTe", "ModalMultimodalContainerDocumento"},
                                    {"WebService.Ocorrencia", "Pedido"},
                                    {"@routing", "Table1"},
                                    {"@paymentCard", "fieldTO"}}) {
        // uri() expands the family key, and the entry is built in the same namespace-space-name
        // format that expectRegistered stores.
        EXPECT_TRUE(seen.contains(uri(key) + u' ' + QString::fromLatin1(name))) << name;
    }
    // The postal code struct sits under a fixed urn namespace, so its key is written out instead
    // of going through uri().
    EXPECT_TRUE(seen.contains(QStringLiteral("urn:ActionWebService CepStruct")));
    // The walk never looks up simple types or arrays registered under their own names, so these
    // are checked by direct lookup.
    for (const char* simple : {"StreamBody"})
        EXPECT_NE(types.findSimpleType(uri("@message"), simple), nullptr);
    for (const char* simple : {"ObterDadosNFeResult", "ObterListagemNFeResult"})
        EXPECT_NE(types.findSimpleType(uri("@default"), simple), nullptr);
    EXPECT_NE(types.findArray(uri("@paymentCard"), QStringLiteral("responseTO")), nullptr);
    EXPECT_NE(types.findArray(QStringLiteral("urn:U_SDM"), QStringLiteral("NFeStructArray")), nullptr);
    EXPECT_NE(types.findArray(QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStructArray")),
              nullptr);
}

TEST_F(ServiceRegistration, KeepsOperationsAndParametersInDeclaredOrderWithTheirNamesAsWritten) {
    const QStringList cargas = operationNames("ICargas");
    EXPECT_EQ(cargas.first(), QStringLiteral("GerarEncaixeRetira"));
    // An index in the middle pins the order between the ends, not only the first and last
    // operation.
    EXPECT_EQ(cargas.indexOf(QStringLiteral("AverbarCarga")), 48);
    EXPECT_EQ(cargas.last(), QStringLiteral("AtualizarPrevisaoEntrega"));
    // Parameter names are compared exactly as declared, since the requests test shows they become
    // the element names on the wire.
    EXPECT_EQ(parameterNames("ICargas", "AverbarCarga"),
              QStringList({"protocoloIntegracaoCarga", "codigoBooking", "numeroBooking", "codigoOrdemServico",
                           "numeroOrgemServico", "forma", "novoValorMercadoria"}));
    EXPECT_EQ(parameterNames("ICTe", "AnularCTe"),
              QStringList({"protocoloCTe", "dataEventoDesacordo", "valorCTeSustituicao", "cnpjTomador",
                           "observacaoCTeAnulacao", "observacaoCTeSustituicao"}));
    EXPECT_EQ(
        operationNames("SiviraFullWebServiceHttpGet"),
        QStringList({"sgrCancelaProgramacao", "sgrRetornaReservasCliente", "Autenticar", "GravarLog",
                     "RetornarViagemDevolucao", "CancelarViagem", "RetornarAnomalias", "RetornarNFsEntregues",
                     "RetornarStatusVeiculo", "ConsultarPlacaDisponivel", "CancelarViagemPlanejada"}));
    // The POST binding must expose the same operations, in the same order, as the GET binding.
    EXPECT_EQ(operationNames("SiviraFullWebServiceHttpPost"), operationNames("SiviraFullWebServiceHttpGet"));
    // The plain HTTP bindings are expected to type every parameter of this operation as a string,
    // whatever it holds.
    for (const auto& param :
         iface("SiviraFullWebServiceHttpPost").method(QStringLiteral("CancelarViagem")).params)
        EXPECT_EQ(param.type.kind, TypeRef::Kind::String) << qPrintable(param.name);
    // ISDMCep shares its first seven operations with ISDM and adds two postal lookups after them.
    EXPECT_EQ(operationNames("ISDMCep").mid(0, 7), operationNames("ISDM").mid(0, 7));
    EXPECT_EQ(operationNames("ISDMCep").mid(7), QStringList({"ConsultaCep", "ConsultaEndereco"}));
    // Only the count is checked for this long parameter list.
    EXPECT_EQ(parameterNames("ATMWebSvrPortType", "averbaATM").size(), 49);
    EXPECT_EQ(parameterNames("LeitorCarnesWS", "xml"), QStringList({"xml", "codigoEmpresa", "senha"}));
}

TEST_F(ServiceRegistration, RegistersTheFreightRecordsOfEveryParameterKind) {
    const MethodInfo& faixa = iface("ICargas").method(QStringLiteral("AtualizarFaixaTemperatura"));
    // The attribute text is stored verbatim, with its brackets and quoting.
    EXPECT_EQ(faixa.attributes, QStringLiteral("[ReturnName=\"AtualizarFaixaTemperaturaResult\"]"));
    EXPECT_EQ(faixa.resultFlags, 5u);
    EXPECT_EQ(faixa.params[2].flags, 4u);  // decimal?
    // Position 2 carries a flag in AtualizarFaixaTemperatura but not in CriarFaixaTemperatura, so
    // the flag follows each declaration rather than the parameter's position or type.
    EXPECT_EQ(iface("ICargas").method(QStringLiteral("CriarFaixaTemperatura")).params[2].flags, 0u);
    const MethodInfo& averbar = iface("ICargas").method(QStringLiteral("AverbarCarga"));
    EXPECT_EQ(averbar.params[5].flags, 0u);  // an enumeration
    // An enumeration parameter takes its content namespace from the enumerations family, not from
    // the interface namespace.
    EXPECT_EQ(averbar.params[5].contentNamespace(), uri("Dominio.Enumeradores"));
    const MethodInfo& arquivo = iface("ICTe").method(QStringLiteral("EnviarArquivoXMLCTe"));
    EXPECT_EQ(arquivo.params[0].flags, 0u);
    EXPECT_EQ(arquivo.params[0].type, TypeRef::builtin(TypeRef::Kind::Base64Binary));
    // The byte array parameter is typed as base64 binary, with its content namespace taken from
    // the @message key.
    EXPECT_EQ(arquivo.params[0].contentNamespace(), uri("@message"));
    const MethodInfo& vincular = iface("ICargas").method(QStringLiteral("VincularCargas"));
    // The attribute embeds the expanded namespace URI, so the expectation is built with arg() from
    // uri() instead of a literal.
    EXPECT_EQ(
        vincular.params[0].attributes,
        QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"Protocolos\"]").arg(uri("WebService.Carga")));
    EXPECT_EQ(vincular.result->attributes, QStringLiteral("[Namespace=\"%1\"]").arg(uri("ZOZ.WebService")));
    EXPECT_EQ(vincular.result->flags, 4u);
}

TEST_F(ServiceRegistration, RegistersThePaymentCardsMethodRecordAndTheOtherServicesNone) {
    const MethodInfo& execute = iface("WSTransacional").method(QStringLiteral("execute"));
    EXPECT_EQ(execute.attributes, QStringLiteral("[ReturnName=\"return\"]"));
    EXPECT_EQ(execute.resultFlags, 9u);
    EXPECT_EQ(execute.params[0].flags, 8u);
    EXPECT_TRUE(execute.params[0].attributes.isEmpty());
    ASSERT_TRUE(execute.result);
    EXPECT_EQ(execute.result->flags, 8u);
    // The result is an array whose items are named fields, which matches the repeated fields
    // elements the requests test reads back.
    EXPECT_TRUE(execute.result->isArray);
    EXPECT_EQ(execute.result->itemName(), QStringLiteral("fields"));
    // These four interfaces have no method records at all: their attributes are empty and every
    // flag is zero.
    for (const char* name :
         {"SiviraFullWebServiceSoap", "InvoiceCareServicesSoap", "ISDM", "ATMWebSvrPortType"}) {
        for (const auto& method : iface(name).methods) {
            EXPECT_TRUE(method.attributes.isEmpty()) << name;
            EXPECT_EQ(method.resultFlags, 0u) << name;
            for (const auto& param : method.params) EXPECT_EQ(param.flags, 0u) << name;
        }
    }
}

TEST_F(ServiceRegistration, GivesTheRoutingResultsOfThePlainBindingsTheirElementClasses) {
    namespace routing = WSIntegracaoRavex::routing;
    // Each element class is found by its C++ type through typeid. This proves the binding's class
    // is registered under the routing namespace with the given XML name.
    const struct {
        std::type_index type;
        const char* name;
    } elements[] = {
        {typeid(routing::RetornoElement), "Retorno"},
        {typeid(routing::StatusVeiculoElement), "StatusVeiculo"},
        {typeid(routing::sgrCancelaProgramacaoResultElement), "sgrCancelaProgramacaoResult"},
        {typeid(routing::sgrRetornaReservasClienteResultElement), "sgrRetornaReservasClienteResult"}};
    for (const auto& e : elements) {
        const ClassInfo* element = types.classInfo(e.type);
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(element->ns, ns.routingService);
        EXPECT_EQ(element->xmlName, QString::fromLatin1(e.name));
    }
    // The first member of ReturnDataset must be the schema, held as an XML document rather than as
    // a class.
    const MemberInfo& schema =
        types.findClass(ns.routingService, QStringLiteral("ReturnDataset"))->members.front();
    EXPECT_EQ(schema.name, QStringLiteral("schema"));
    EXPECT_EQ(schema.flags, 128u);
    EXPECT_EQ(schema.type.kind, TypeRef::Kind::XmlDocument);
}
