/*
 * Checks what the freight registration calls put into a type registry and an interface registry:
 * enumerations with their value names, classes with their members, array types, element classes
 * and, for the test service, interfaces with per-parameter records. SetUp gives each test new
 * registries holding only the enumerations and the common contracts. The one test that needs the
 * test service adds it itself. Lookups resolve a namespace key through ns first. The type and
 * member helpers throw instead of returning null, so a missing registration fails the test with
 * its name rather than crashing the run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../platform/soap/QStringPrinter.h"
#include "service_bindings/TestService.h"

using namespace soap;
using service_bindings::ServiceNamespaces;

namespace {

// Fresh registries holding the freight family's enumerations and common contracts and the test service.
class FreightRegistration : public ::testing::Test {
protected:
    // Runs on new registries before each test, so counts such as enumCount reflect exactly one
    // pass of these two calls.
    void SetUp() override {
        freight::registerFreightEnumerations(types, interfaces, ns);
        freight::registerFreightCommon(types, interfaces, ns);
    }
    // Resolves the key to a URI through ns, then finds the class by URI and XML name; throwing
    // turns a missing class into a failure that names it.
    const ClassInfo& type(const char* key, const char* name) const {
        const ClassInfo* info = types.findClass(ns.uri(QString::fromLatin1(key)), QString::fromLatin1(name));
        if (!info) throw std::runtime_error(std::string("not registered: ") + name);
        return *info;
    }
    // Linear search that returns the first member with that name; the exception message names the
    // member that was not found.
    static const MemberInfo& member(const ClassInfo& info, const char* name) {
        for (const auto& m : info.members) {
            if (m.name == QString::fromLatin1(name)) return m;
        }
        throw std::runtime_error(std::string("no member ") + name);
    }

    ServiceNamespaces ns;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
};

}  // namespace

// The expected total is whatever the two SetUp calls register, so adding or dropping an
// enumeration in the family changes this number.
TEST_F(FreightRegistration, RegistersEveryEnumerationWithItsValueNamesAsTheyTravel) {
    EXPECT_EQ(types.enumCount(), 105);
    const EnumInfo* conta =
        types.findEnum(ns.uri(QStringLiteral("Embarcador.Enumeradores")), QStringLiteral("TipoContaBanco"));
    ASSERT_NE(conta, nullptr);
    // The list is compared whole, so both the spelling of each value name, including the non-ASCII
    // one, and the order are checked.
    EXPECT_EQ(conta->valueNames, QStringList({"Nenhum", "Corrente", QStringLiteral("Poupança"), "Salario"}));
    // The entry also records the native enum's type_index, linking the XML name to the C++ type.
    EXPECT_EQ(conta->type, std::type_index(typeid(freight::Embarcador_Enumeradores::TipoContaBanco)));
    const EnumInfo* rateio = types.findEnum(ns.uri(QStringLiteral("Embarcador.Enumeradores")),
                                            QStringLiteral("ParametroRateioFormula"));
    ASSERT_NE(rateio, nullptr);
    // Value names keep their case as they travel: this one starts in lower case.
    EXPECT_EQ(rateio->valueNames.first(), QStringLiteral("todos"));
    const EnumInfo* pagamento =
        types.findEnum(ns.uri(QStringLiteral("Dominio.Enumeradores")), QStringLiteral("TipoPagamento"));
    ASSERT_NE(pagamento, nullptr);
    // indexOf gives -1 for an absent name, so this also fails if A_Pagar is missing, not only if
    // it is misplaced.
    EXPECT_EQ(pagamento->valueNames.indexOf(QStringLiteral("A_Pagar")), 1);
    // The key Enumerador is a separate namespace from the two Enumeradores keys used above.
    EXPECT_NE(types.findEnum(ns.uri(QStringLiteral("Enumerador")), QStringLiteral("OrgaoEmissorRG")),
              nullptr);
}

TEST_F(FreightRegistration, KeepsTypesOfOneNameInTwoNamespacesApart) {
    const ClassInfo& geral = type("Embarcador.CTe", "Observacao");
    const ClassInfo& cte = type("CTe", "Observacao");
    // One local name under two keys yields two distinct C++ types, told apart here by their first
    // member.
    EXPECT_NE(geral.type, cte.type);
    EXPECT_EQ(geral.members.front().name, QStringLiteral("Campo"));
    EXPECT_EQ(cte.members.front().name, QStringLiteral("Descricao"));
    // The enumeration UnidadeMedida and the complex type UnidadeMedida share their XML name.
    EXPECT_NE(types.findEnum(ns.uri(QStringLiteral("Dominio.Enumeradores")), QStringLiteral("UnidadeMedida")),
              nullptr);
    // The class named UnidadeMedida, with two members, coexists with the enumeration of the same
    // name under Dominio.Enumeradores.
    EXPECT_EQ(type("Embarcador.CTe", "UnidadeMedida").members.size(), 2u);
    // QuantidadeCarga uses both: its member Unidade refers to the enumeration and its member
    // UnidadeMedida to the class, kept apart by TypeRef::ofEnum versus TypeRef::ofClass.
    const MemberInfo& unidade = member(type("Embarcador.CTe", "QuantidadeCarga"), "Unidade");
    EXPECT_EQ(unidade.type, TypeRef::ofEnum(ns.uri(QStringLiteral("Dominio.Enumeradores")),
                                            QStringLiteral("UnidadeMedida")));
    EXPECT_EQ(member(type("Embarcador.CTe", "QuantidadeCarga"), "UnidadeMedida").type,
              TypeRef::ofClass(ns.uri(QStringLiteral("Embarcador.CTe")), QStringLiteral("UnidadeMedida")));
}

// Each row names a member and the whole flag word it must carry; comparing the full word catches
// extra bits as well as missing ones.
TEST_F(FreightRegistration, GivesEachMemberTheFlagWordOfItsKindAndMarks) {
    const struct {
        const char* key;
        const char* type;
        const char* member;
        quint32 flags;
    } cases[] = {
        {"Embarcador.Pessoas", "Pessoa", "Email", 5},             // string: optional, nillable
        {"Embarcador.Pessoas", "Pessoa", "Cliente", 1},           // boolean: optional
        {"Embarcador.Pessoas", "Pessoa", "ExigeAgendamento", 5},  // boolean?
        {"Embarcador.Pessoas", "Pessoa", "Endereco", 5},          // complex
        {"Embarcador.Pessoas", "Pessoa", "TipoPessoa", 1},        // enumeration
        {"Embarcador.CTe", "CTe", "DataCancelamento", 5},         // dateTime?
        {"Embarcador.CTe", "CTe", "NFEs", 5},                     // array
        {"Embarcador.CTe", "CTe", "PesoTotal", 1},                // decimal
        {"ZOZ.WebService", "RetornoOfboolean", "Objeto", 1},      // a value payload is never nil
        {"ZOZ.WebService", "RetornoOfStatusMDFeCgwIm_SdB", "Objeto", 1},
        {"ZOZ.WebService", "RetornoOfstring", "Objeto", 5},
        {"ZOZ.WebService", "RetornoOfCTepIzbOyUQ", "Objeto", 5},
        {"ZOZ.WebService", "RetornoOfArrayOfstringuHEDJ7Dj", "Objeto", 5},
    };
    // EXPECT keeps looping after a mismatch, and the streamed type and member name tell which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(member(type(c.key, c.type), c.member).flags, c.flags) << c.type << "." << c.member;
}

TEST_F(FreightRegistration, NamesTheItemsOfArraysAfterTheirTypeInTheArrayNamespace) {
    const MemberInfo& motoristas = member(type("Embarcador.CTe", "ModalRodoviario"), "Motoristas");
    EXPECT_TRUE(motoristas.isArray);
    // The item name travels as ArrayItemName attribute text, and the items' namespace is that of
    // ObjetosDeValor rather than the owning class's Embarcador.CTe.
    EXPECT_EQ(motoristas.externalText, QStringLiteral("[ArrayItemName=\"Motorista\"]"));
    EXPECT_EQ(motoristas.itemNamespace, ns.uri(QStringLiteral("ObjetosDeValor")));
    const MemberInfo& itens = member(type("ZOZ.WebService", "PaginacaoOfint"), "Itens");
    // Items of a primitive array are named after the type, int, and placed in the namespace under
    // key @arrays.
    EXPECT_EQ(itens.itemName(), QStringLiteral("int"));
    EXPECT_EQ(itens.itemNamespace, ns.uri(QStringLiteral("@arrays")));
    // Array types are registered on their own: primitive ones under @arrays, ArrayOfMotorista
    // under Embarcador.Carga.
    EXPECT_NE(types.findArray(ns.uri(QStringLiteral("@arrays")), QStringLiteral("ArrayOfint")), nullptr);
    EXPECT_NE(types.findArray(ns.uri(QStringLiteral("@arrays")), QStringLiteral("ArrayOfstring")), nullptr);
    EXPECT_NE(types.findArray(ns.uri(QStringLiteral("Embarcador.Carga")), QStringLiteral("ArrayOfMotorista")),
              nullptr);
}

TEST_F(FreightRegistration, RegistersAnElementClassBesideEachTypeClass) {
    const ClassInfo& pessoa = type("Embarcador.Pessoas", "Pessoa");
    EXPECT_EQ(pessoa.type,
              std::type_index(typeid(freight::Embarcador_Pessoas::Pessoa)));  // found by name first
    // The element class is reached through its C++ type, because a lookup by name returns the type
    // class.
    const ClassInfo* element = types.classInfo(typeid(freight::Embarcador_Pessoas::PessoaElement));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->xmlName, QStringLiteral("Pessoa"));
    EXPECT_EQ(element->externalName(), QStringLiteral("Pessoa"));
    // It mirrors the type class: same member count, and both its XML name and its external name
    // are Pessoa.
    EXPECT_EQ(element->members.size(), pessoa.members.size());
    // create builds a new instance of the registered class; the caller owns it, so unique_ptr
    // frees it at the end of the test.
    std::unique_ptr<TRemotable> made(element->create());
    EXPECT_NE(dynamic_cast<freight::Embarcador_Pessoas::PessoaElement*>(made.get()), nullptr);
}

TEST_F(FreightRegistration, RegistersTheMembersInElementOrderAndEachOnce) {
    const ClassInfo& retorno = type("ZOZ.WebService", "RetornoOfint");
    QStringList names;
    for (const auto& m : retorno.members) names.append(m.name);
    // Members come in element order, which here happens to be alphabetical.
    EXPECT_EQ(names, QStringList({"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
    const qsizetype classes = types.classCount();
    // Registering the same contracts again must leave the class count as it was, so a repeat
    // registration adds no duplicates.
    freight::registerFreightCommon(types, interfaces, ns);  // a second module registering the shared types
    EXPECT_EQ(types.classCount(), classes);
}

TEST_F(FreightRegistration, RegistersAnInterfaceWithTheFamilysParameterRecords) {
    // Added on top of SetUp's registrations; no other test in this file has the test service.
    freight_test::registerTestService(types, interfaces, ns);
    const InterfaceInfo* teste = interfaces.find(QStringLiteral("ITeste"));
    ASSERT_NE(teste, nullptr);
    // A document-style interface forms its SOAP action from the default service namespace, the
    // interface name and the method name.
    EXPECT_EQ(teste->iid, QUuid(QStringLiteral("{0B5C3E1A-6F0D-4C52-9E57-1D2A3B4C5D6E}")));
    EXPECT_TRUE(teste->isDocument());
    const MethodInfo& enviar = teste->method(QStringLiteral("EnviarEmpresa"));
    EXPECT_EQ(teste->soapAction(enviar), ns.defaultService + QStringLiteral("ITeste/EnviarEmpresa"));
    EXPECT_EQ(enviar.attributes, QStringLiteral("[ReturnName=\"EnviarEmpresaResult\"]"));
    // The method-level result flags and the result record's flags are separate words, expected
    // here as 5 and 4.
    EXPECT_EQ(enviar.resultFlags, 5u);
    ASSERT_TRUE(enviar.result.has_value());
    EXPECT_EQ(enviar.result->flags, 4u);
    EXPECT_EQ(enviar.result->attributes,
              QStringLiteral("[Namespace=\"%1\"]").arg(ns.uri(QStringLiteral("ZOZ.WebService"))));
    // Each row gives a parameter's position, its record flags and its attribute text, built from
    // ns so the expected namespaces follow the table.
    const struct {
        std::size_t index;
        quint32 flags;
        QString attributes;
    } records[] = {
        {0, 4, QStringLiteral("[Namespace=\"%1\"]").arg(ns.uri(QStringLiteral("Embarcador.Pessoas")))},
        {1, 4,
         QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"int\"]").arg(ns.uri(QStringLiteral("@arrays")))},
        {2, 0, QStringLiteral("[Namespace=\"%1\"]").arg(ns.uri(QStringLiteral("Embarcador.Enumeradores")))},
        {3, 4, QString()},  // decimal?
        {4, 4, QString()},  // string
    };
    for (const auto& r : records) {
        EXPECT_EQ(enviar.params[r.index].flags, r.flags) << r.index;
        EXPECT_EQ(enviar.params[r.index].attributes, r.attributes) << r.index;
    }
    EXPECT_EQ(teste->method(QStringLiteral("BuscarCTe")).params[0].flags, 0u);  // int: no record
    const InterfaceInfo* rpc = interfaces.find(QStringLiteral("ITesteRpc"));
    ASSERT_NE(rpc, nullptr);
    // An RPC interface forms its SOAP action as a URN followed by '#' and the method name, not as
    // a path under the default service.
    EXPECT_FALSE(rpc->isDocument());
    EXPECT_EQ(rpc->soapAction(rpc->methods.front()), QStringLiteral("urn:Teste-ITesteRpc#Consultar"));
}
