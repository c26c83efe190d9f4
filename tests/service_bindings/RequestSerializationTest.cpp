/*
 * Checks the request messages the writer builds from an interface, a method and an argument list.
 * Each message is reduced to an outline or searched as raw bytes. Document-style requests to
 * ITeste are checked for empty and nil elements, namespaces and arrays. The ITesteRpc case checks
 * SOAP encoding, xsi:type and the interface's character set, and one test checks the refusal of a
 * short argument list.
 */
#include <memory>

#include "../platform/soap/QStringPrinter.h"
#include "FreightFixture.h"
#include "MessageOutline.h"

using namespace soap;
namespace Pessoas = freight::Embarcador_Pessoas;
using freight::Embarcador_Enumeradores::SituacaoCarga;

namespace {

class Requests : public FreightFixture {
protected:
    // Passes EnviarEmpresa's five arguments in order: company, protocol list, a fixed situation,
    // decimal range and remark. The defaults give an empty list, a null decimal and an empty
    // string.
    QByteArray enviarEmpresa(Pessoas::Empresa* empresa, QList<qint32> protocolos = {},
                             TXSDecimal* faixa = nullptr, const QString& observacao = {}) {
        return writer.request(teste(), method("EnviarEmpresa"),
                              {toValue(empresa), toValue(protocolos), toValue(SituacaoCarga::EmTransporte),
                               toValue(faixa), observacao});
    }
};

}  // namespace

TEST_F(Requests, WriteAFreshAllOptionalObjectAsAnEmptyElement) {
    Pessoas::Empresa empresa;
    // A fresh object has nothing set and is written with no children; the null decimal becomes
    // nil, while the empty list and the empty string still appear as empty elements.
    EXPECT_EQ(
        outlineOf(enviarEmpresa(&empresa), QStringLiteral("EnviarEmpresa")),
        QStringLiteral("EnviarEmpresa(empresa= protocolos= situacao=EmTransporte faixa=nil observacao=)"));
}

TEST_F(Requests, StillSendFalseZeroAndTheEmptyString) {
    Pessoas::Empresa empresa;
    empresa.setSimplesNacional(false);
    empresa.setRazaoSocial(QString());
    empresa.setAtividade(0);
    empresa.setAtivo(false);
    // Setting a member marks it present even at a zero value, so false, 0 and a null QString are
    // all written, and they come out in element order, not setter order.
    EXPECT_EQ(outlineOf(enviarEmpresa(&empresa), QStringLiteral("empresa")),
              QStringLiteral("empresa(Atividade=0 Ativo=false RazaoSocial= SimplesNacional=false)"));
}

TEST_F(Requests, PutTheWrapperAndParametersInTheServiceNamespaceAndMembersInTheirTypes) {
    Pessoas::Empresa empresa;
    empresa.setCNPJ(QStringLiteral("12345678000190"));
    auto* certificado = new Pessoas::Certificado;
    certificado->setCertificadoAtivo(true);
    empresa.setCertificado(certificado);
    TXSDecimal faixa(QStringLiteral("-1.50"));
    // The placeholders {D}, {P} and {A} are replaced with the namespace URIs so that the expected
    // outline stays readable.
    const QString def = uri("@default"), pessoas = uri("Embarcador.Pessoas"), arrays = uri("@arrays");
    const QString expected =
        QStringLiteral(
            "{D}EnviarEmpresa({D}empresa({P}CNPJ=12345678000190 {P}Certificado({P}CertificadoAtivo=true)) "
            "{D}protocolos({A}int=7 {A}int=8) {D}situacao=EmTransporte {D}faixa=-1.50 {D}observacao=Não)")
            .replace(QStringLiteral("{D}"), u'{' + def + u'}')
            .replace(QStringLiteral("{P}"), u'{' + pessoas + u'}')
            .replace(QStringLiteral("{A}"), u'{' + arrays + u'}');
    const QByteArray message = enviarEmpresa(&empresa, {7, 8}, &faixa, QStringLiteral("Não"));
    EXPECT_EQ(outlineOf(message, QStringLiteral("EnviarEmpresa"), true), expected);
    // Document style opens with an XML declaration.
    EXPECT_TRUE(message.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    EXPECT_TRUE(message.contains("Não"));  // UTF-8
}

TEST_F(Requests, WriteAnUnboundedArrayAsRepeatedUnqualifiedElements) {
    freight_test::paymentCard::requisicaoTO requisicao;
    // With no fields the request element is empty; once they are set, each entry is its own fields
    // element with no wrapping array element.
    EXPECT_EQ(outlineOf(writer.request(teste(), method("EnviarRequisicao"), {toValue(&requisicao)}),
                        QStringLiteral("EnviarRequisicao"), true),
              QStringLiteral("{%1}EnviarRequisicao(requisicao=)").arg(uri("@default")));
    auto* a = new freight_test::paymentCard::campoTO;
    a->setkey(QStringLiteral("a"));
    a->setvalue(QStringLiteral("1"));
    auto* b = new freight_test::paymentCard::campoTO;
    b->setkey(QStringLiteral("b"));
    // b has no value set, so its outline shows only key.
    requisicao.setfields({a, b});
    EXPECT_EQ(outlineOf(writer.request(teste(), method("EnviarRequisicao"), {toValue(&requisicao)}),
                        QStringLiteral("EnviarRequisicao"), true),
              QStringLiteral("{%1}EnviarRequisicao(requisicao(fields(key=a value=1) fields(key=b)))")
                  .arg(uri("@default")));
}

TEST_F(Requests, WriteRpcMessagesInSoapEncodingAndTheInterfacesCharacterSet) {
    // The arguments are a string, an int, a QVariant and an empty Value standing in the slot of
    // the out parameter total.
    const QByteArray message = writer.request(rpc(), rpc().method(QStringLiteral("Consultar")),
                                              {QStringLiteral("João €"), qint32(3), QVariant(42), Value{}});
    EXPECT_TRUE(message.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(message.contains("encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""));
    // ã fits ISO-8859-1 and is written as one byte, while the euro sign does not and becomes a
    // character reference.
    EXPECT_TRUE(message.contains("<usuario xsi:type=\"xsd:string\">Jo\xE3o &#x20ac;</usuario>"));
    EXPECT_TRUE(message.contains("<quantidade xsi:type=\"xsd:int\">3</quantidade>"));
    EXPECT_TRUE(message.contains("<dados xsi:type=\"xsd:int\">42</dados>"));
    EXPECT_FALSE(message.contains("total"));  // an out parameter is only returned
    // outline decodes using the declared character set, so the text reads back as the original
    // string.
    EXPECT_EQ(outline(message),
              QStringLiteral("Envelope(Body(Consultar(usuario=João € quantidade=3 dados=42)))"));
}

TEST_F(Requests, RefuseAnArgumentListOfTheWrongLength) {
    // BuscarCTe has one parameter; an empty argument list raises SoapError instead of producing a
    // short message.
    EXPECT_THROW(writer.request(teste(), method("BuscarCTe"), {}), SoapError);
}
