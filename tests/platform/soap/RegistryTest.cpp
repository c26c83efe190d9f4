/*
 * Checks the SOAP registries: attribute text written as bracketed pairs and read back, classes and
 * enums found by namespace plus XML name, identical repeated registrations taken once while
 * contradicting ones throw, and interfaces found by GUID or name with their SOAP action built from
 * the operation name. Each test builds its own registry, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include "QStringPrinter.h"

#include "platform/soap/AttributeText.h"
#include "platform/soap/DataClassSupport.h"
#include "platform/soap/TInvokableClassRegistry.h"

using namespace soap;

namespace {

class Pessoa : public TRemotable {};
class Pessoa2 : public TRemotable {};
enum class OpcaoSimNao { Nao, Sim, Todos };

}  // namespace

// Pairs are written in the order given, as Name="value" joined by a comma and space.
TEST(AttributeText, WritesAndReadsTheBracketedPairs) {
    const QString text = attributeText({{QStringLiteral("Namespace"), QStringLiteral("urn:x")},
                                        {QStringLiteral("ArrayItemName"), QStringLiteral("int")}});
    EXPECT_EQ(text, QStringLiteral("[Namespace=\"urn:x\", ArrayItemName=\"int\"]"));
    const auto pairs = parseAttributeText(text);
    EXPECT_EQ(pairs.value(QStringLiteral("Namespace")), QStringLiteral("urn:x"));
    EXPECT_EQ(pairs.value(QStringLiteral("ArrayItemName")), QStringLiteral("int"));
    EXPECT_TRUE(parseAttributeText(u"").isEmpty());
    // Rejected in turn: no brackets, an unquoted value, two pairs without a comma, and an unclosed
    // quote.
    for (const char16_t* bad : {u"ReturnName=\"x\"", u"[ReturnName=x]", u"[A=\"x\"B=\"y\"]", u"[A=\"x]"}) {
        EXPECT_THROW(parseAttributeText(QStringView(bad)), SoapError);
    }
}

TEST(TRemotableTypeRegistry, KeepsTwoTypesOfOneNameInTwoNamespacesApart) {
    TRemotableTypeRegistry types;
    // Both classes use the XML name "Pessoa", apart only by namespace.
    types.RegisterXSClass(
        classRecord<Pessoa>(QStringLiteral("Pessoa"), QStringLiteral("urn:a"), QStringLiteral("Pessoa")));
    types.RegisterXSClass(
        classRecord<Pessoa2>(QStringLiteral("Pessoa2"), QStringLiteral("urn:b"), QStringLiteral("Pessoa")));
    ASSERT_NE(types.findClass(QStringLiteral("urn:a"), QStringLiteral("Pessoa")), nullptr);
    EXPECT_EQ(types.findClass(QStringLiteral("urn:a"), QStringLiteral("Pessoa"))->type,
              std::type_index(typeid(Pessoa)));
    EXPECT_EQ(types.findClass(QStringLiteral("urn:b"), QStringLiteral("Pessoa"))->type,
              std::type_index(typeid(Pessoa2)));
    // The external name is set only where the XML name differs from the class name, as for
    // Pessoa2.
    EXPECT_EQ(types.classInfo(typeid(Pessoa2))->externalName(), QStringLiteral("Pessoa"));
    EXPECT_TRUE(types.classInfo(typeid(Pessoa))->externalName().isEmpty());
    // An unknown namespace gives null from findClass, while classOf throws.
    EXPECT_EQ(types.findClass(QStringLiteral("urn:c"), QStringLiteral("Pessoa")), nullptr);
    EXPECT_THROW(types.classOf(TypeRef::ofClass(QStringLiteral("urn:c"), QStringLiteral("Pessoa"))),
                 SoapError);
}

TEST(TRemotableTypeRegistry, TakesARepeatedRegistrationAndRefusesAContradictingOne) {
    TRemotableTypeRegistry types;
    const auto pessoa = [] {
        return classRecord<Pessoa>(QStringLiteral("Pessoa"), QStringLiteral("urn:a"),
                                   QStringLiteral("Pessoa"));
    };
    types.RegisterXSClass(pessoa());
    // The same record twice counts as one class.
    types.RegisterXSClass(pessoa());
    EXPECT_EQ(types.classCount(), 1);
    // The same type under another namespace contradicts the first registration and throws.
    EXPECT_THROW(types.RegisterXSClass(classRecord<Pessoa>(QStringLiteral("Pessoa"), QStringLiteral("urn:b"),
                                                           QStringLiteral("Pessoa"))),
                 SoapError);
    // One type declared by two modules: two classes of one class name under one XML name.
    EXPECT_THROW(types.RegisterXSClass(classRecord<Pessoa2>(QStringLiteral("Pessoa"), QStringLiteral("urn:a"),
                                                            QStringLiteral("Pessoa"))),
                 SoapError);
    // Type, name, namespace, XML name, then the value names in order.
    const EnumInfo opcao{typeid(OpcaoSimNao),
                         QStringLiteral("OpcaoSimNao"),
                         QStringLiteral("urn:a"),
                         QStringLiteral("OpcaoSimNao"),
                         {QStringLiteral("Nao"), QStringLiteral("Sim"), QStringLiteral("Todos")}};
    types.RegisterXSInfo(opcao);
    types.RegisterXSInfo(opcao);
    EXPECT_EQ(types.enumCount(), 1);
    // Enums and classes share one name space: an enum named "Pessoa" in urn:a collides with the
    // class there.
    EnumInfo clash = opcao;
    clash.xmlName = QStringLiteral("Pessoa");
    EXPECT_THROW(types.RegisterXSInfo(clash), SoapError);
}

TEST(TInvokableClassRegistry, SubstitutesTheOperationNameInTheDefaultAction) {
    TInvokableClassRegistry interfaces;
    InterfaceInfo info;
    info.name = QStringLiteral("ICargas");
    info.iid = QUuid(QStringLiteral("{84AE44A1-D31A-3469-0250-07F89224BC94}"));
    info.ns = QStringLiteral("http://example.org/");
    info.encoding = QStringLiteral("utf-8");
    // The %operationName% placeholder is replaced by each method's name when its action is asked
    // for.
    info.defaultSoapAction = info.ns + QStringLiteral("ICargas/%operationName%");
    info.invokeOptions = ioDocument;
    MethodInfo method;
    method.name = QStringLiteral("AdicionarCarga");
    method.attributes = QStringLiteral("[ReturnName=\"AdicionarCargaResult\"]");
    info.methods.push_back(method);
    interfaces.RegisterInterface(info);

    const InterfaceInfo* found =
        interfaces.find(QUuid(QStringLiteral("{84AE44A1-D31A-3469-0250-07F89224BC94}")));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, interfaces.find(QStringLiteral("ICargas")));
    const MethodInfo& adicionar = found->method(QStringLiteral("AdicionarCarga"));
    EXPECT_EQ(found->soapAction(adicionar), QStringLiteral("http://example.org/ICargas/AdicionarCarga"));
    EXPECT_EQ(adicionar.returnName(), QStringLiteral("AdicionarCargaResult"));
    // A method with no ReturnName attribute returns under "return".
    EXPECT_EQ(MethodInfo{}.returnName(), QStringLiteral("return"));
    EXPECT_THROW(found->method(QStringLiteral("Inexistente")), SoapError);
    // Unlike type records, registering the same interface again throws.
    EXPECT_THROW(interfaces.RegisterInterface(info), SoapError);
}
