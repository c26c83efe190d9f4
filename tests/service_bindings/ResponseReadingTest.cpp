/*
 * Checks how the reader turns response messages into objects and when it refuses them. Messages
 * are either built by hand around a result fragment or produced by the writer and read back. In
 * the second case, writing the received object again must give the same bytes. Tests cover which
 * members get marked as specified, the skipping of unknown or misplaced elements, RPC out
 * parameters, the result of a method without ReturnName, and faults. A table of bad inputs pairs
 * each one with the error text it must raise.
 */
#include <memory>

#include "../platform/soap/QStringPrinter.h"
#include "FreightFixture.h"
#include "MessageOutline.h"

using namespace soap;
namespace CTe = freight::Embarcador_CTe;
namespace Pessoas = freight::Embarcador_Pessoas;
namespace Enums = freight::Dominio_Enumeradores;
namespace Zoz = freight::ZOZ_WebService;

namespace {

class Responses : public FreightFixture {
protected:
    // The answer to BuscarCTe with the given content of its result element (prefix z: the wrapper's
    // namespace, c: the CT-e's).
    QByteArray buscarCTe(const QString& result) const {
        // %1 puts the response wrapper in the default namespace without a prefix; i is bound to
        // the schema-instance namespace so that fragments can write i:nil.
        return QStringLiteral(
                   "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
                   "<BuscarCTeResponse xmlns=\"%1\"><BuscarCTeResult xmlns:z=\"%2\" "
                   "xmlns:c=\"%3\">%4</BuscarCTeResult>"
                   "</BuscarCTeResponse></s:Body></s:Envelope>")
            .arg(uri("@default"), uri("ZOZ.WebService"), uri("Embarcador.CTe"), result)
            .toUtf8();
    }

    std::unique_ptr<Zoz::RetornoOfCTe_S2VakUsz> read(const QByteArray& message) const {
        // takeResult hands over the result object, and the returned unique_ptr makes the caller
        // its owner.
        SoapResponse answer = reader.response(teste(), method("BuscarCTe"), message);
        return std::unique_ptr<Zoz::RetornoOfCTe_S2VakUsz>(
            fromValue<Zoz::RetornoOfCTe_S2VakUsz*>(answer.takeResult()));
    }
};

// A CT-e with nested objects, arrays of objects, decimals, date-times and enumerations, some with
// non-ASCII value names.
CTe::CTe* sampleCTe() {
    // Returned as a raw pointer; the caller passes it to setObjeto on the wrapper that is being
    // sent.
    auto* cte = new CTe::CTe;
    cte->setNumero(1234);
    cte->setChave(QStringLiteral("3524 0112 3456"));
    // Kept as text so the trailing zero in 1500.250 is still there after the trip.
    cte->setPesoTotal(new TXSDecimal(QStringLiteral("1500.250")));
    // Seven fractional digits and an offset, which must come back unchanged.
    cte->setDataEmissao(new TXSDateTime(QStringLiteral("2024-02-29T13:45:00.1234567-03:00")));
    cte->setDataCancelamento(nullptr);  // present and nil
    cte->setTipoPagamento(Enums::TipoPagamento::A_Pagar);
    // False is set explicitly so that Retira is sent and read back as specified.
    cte->setRetira(false);
    auto* destinatario = new Pessoas::Pessoa;
    destinatario->setRazaoSocial(QStringLiteral("Transportes Ação Ltda"));
    auto* bancarios = new Pessoas::DadosBancarios;
    bancarios->setTipoContaBanco(freight::Embarcador_Enumeradores::TipoContaBanco::Poupança);
    destinatario->setDadosBancarios(bancarios);
    cte->setDestinatario(destinatario);
    QList<CTe::NFe*> notas;
    for (int i = 1; i <= 2; ++i) {
        auto* nfe = new CTe::NFe;
        nfe->setNumero(i);
        // Gives weights 0.1 and 0.2 and dates of the first and second of January at 08:00 UTC.
        nfe->setPeso(new TXSDecimal(QStringLiteral("0.%1").arg(i)));
        nfe->setDataEmissao(new TXSDateTime(QStringLiteral("2024-01-0%1T08:00:00Z").arg(i)));
        notas.append(nfe);
    }
    cte->setNFEs(notas);
    auto* seguro = new CTe::Seguro;
    seguro->setResponsavelSeguro(Enums::TipoSeguro::Tomador_Servico);
    cte->setSeguros({seguro});
    auto* quantidade = new CTe::QuantidadeCarga;
    // Puts both the enumeration UnidadeMedida and the class UnidadeMedida into one object.
    quantidade->setUnidade(Enums::UnidadeMedida::M3_ST);
    auto* unidade = new CTe::UnidadeMedida;
    unidade->setDescricao(QStringLiteral("metro cúbico"));
    quantidade->setUnidadeMedida(unidade);
    cte->setQuantidadesCarga({quantidade});
    return cte;
}

}  // namespace

TEST_F(Responses, MarkPresentExactlyTheMembersTheAnswerCarried) {
    // Only Status is sent: it is read and marked specified, while Objeto and CodigoMensagem keep
    // null and zero and stay unspecified.
    const auto onlyStatus = read(buscarCTe(QStringLiteral("<z:Status>true</z:Status>")));
    EXPECT_TRUE(onlyStatus->Status());
    EXPECT_TRUE(onlyStatus->Status_Specified());
    EXPECT_EQ(onlyStatus->Objeto(), nullptr);
    EXPECT_FALSE(onlyStatus->Objeto_Specified());
    EXPECT_EQ(onlyStatus->CodigoMensagem(), 0);
    EXPECT_FALSE(onlyStatus->CodigoMensagem_Specified());

    const auto nilObjeto =
        read(buscarCTe(QStringLiteral("<z:Mensagem></z:Mensagem><z:Objeto i:nil=\"true\"/>")));
    EXPECT_EQ(nilObjeto->Objeto(), nullptr);
    EXPECT_TRUE(nilObjeto->Objeto_Specified());
    EXPECT_TRUE(nilObjeto->Mensagem_Specified());
    EXPECT_FALSE(nilObjeto->Status_Specified());
    EXPECT_FALSE(nilObjeto->Status());

    // An empty result element leaves every member unspecified.
    const auto empty = read(buscarCTe(QString()));
    EXPECT_FALSE(empty->Objeto_Specified() || empty->Status_Specified() || empty->Mensagem_Specified());
}

TEST_F(Responses, PassOverElementsOfOtherNamesOrNamespaces) {
    // Observacao of namespace CTe has other members than the CT-e's Observacao; a member element in the
    // wrong namespace is not the member.
    const auto retorno =
        read(buscarCTe(QStringLiteral("<z:Novo>x</z:Novo><z:Objeto><c:Numero>7</c:Numero><z:Serie>1</z:Serie>"
                                      "<c:ObservacoesGeral><c:Campo>a</c:Campo><c:Descricao>b</c:Descricao></"
                                      "c:ObservacoesGeral></z:Objeto>")));
    // Novo is unknown and is skipped; Serie in the wrapper's namespace z is not the CT-e's Serie
    // and is skipped too.
    ASSERT_NE(retorno->Objeto(), nullptr);
    EXPECT_EQ(retorno->Objeto()->Numero(), 7);
    EXPECT_FALSE(retorno->Objeto()->Serie_Specified());
    ASSERT_NE(retorno->Objeto()->ObservacoesGeral(), nullptr);
    // Descricao belongs to the other Observacao and is skipped, so nothing beyond Campo is marked
    // here.
    EXPECT_EQ(retorno->Objeto()->ObservacoesGeral()->Campo(), QStringLiteral("a"));
    EXPECT_FALSE(retorno->Objeto()->ObservacoesGeral()->Texto_Specified());
}

TEST_F(Responses, RoundTripANestedObjectThroughTheSerializerAndTheReader) {
    Zoz::RetornoOfCTe_S2VakUsz sent;
    sent.setStatus(true);
    sent.setObjeto(sampleCTe());
    // Serializes the wrapper as the answer to BuscarCTe, so the same message can be read and then
    // written again.
    const QByteArray message = writer.response(teste(), method("BuscarCTe"), toValue(&sent));
    const auto received = read(message);
    // Equal bytes show that the reader kept every value and every presence mark that the writer
    // used.
    EXPECT_EQ(writer.response(teste(), method("BuscarCTe"), toValue(received.get())), message);

    // Only borrowed: received still owns the CT-e.
    const CTe::CTe* cte = received->Objeto();
    ASSERT_NE(cte, nullptr);
    EXPECT_EQ(cte->Numero(), 1234);
    EXPECT_EQ(cte->PesoTotal()->DecimalString(), QStringLiteral("1500.250"));
    EXPECT_EQ(cte->DataEmissao()->NativeToXS(), QStringLiteral("2024-02-29T13:45:00.1234567-03:00"));
    EXPECT_TRUE(cte->DataCancelamento_Specified());
    EXPECT_EQ(cte->DataCancelamento(), nullptr);
    EXPECT_EQ(cte->TipoPagamento(), Enums::TipoPagamento::A_Pagar);
    EXPECT_TRUE(cte->Retira_Specified());
    EXPECT_FALSE(cte->TipoServico_Specified());
    EXPECT_EQ(cte->TipoServico(), Enums::TipoServico::Normal);  // never sent: the first value
    EXPECT_EQ(cte->Destinatario()->RazaoSocial(), QStringLiteral("Transportes Ação Ltda"));
    EXPECT_EQ(cte->Destinatario()->DadosBancarios()->TipoContaBanco(),
              freight::Embarcador_Enumeradores::TipoContaBanco::Poupança);
    ASSERT_EQ(cte->NFEs().size(), 2);
    EXPECT_EQ(cte->NFEs()[1]->Peso()->DecimalString(), QStringLiteral("0.2"));
    // The text ending in Z reads back as a UTC QDateTime.
    EXPECT_EQ(cte->NFEs()[1]->DataEmissao()->AsDateTime(),
              QDateTime(QDate(2024, 1, 2), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(cte->Seguros().front()->ResponsavelSeguro(), Enums::TipoSeguro::Tomador_Servico);
    EXPECT_EQ(cte->QuantidadesCarga().front()->Unidade(), Enums::UnidadeMedida::M3_ST);
    EXPECT_EQ(cte->QuantidadesCarga().front()->UnidadeMedida()->Descricao(), QStringLiteral("metro cúbico"));
    EXPECT_TRUE(message.contains(QStringLiteral(">Poupança</").toUtf8()));  // UTF-8, unchanged
}

TEST_F(Responses, RoundTripAnUnboundedArrayAndAReferencedXmlDocument) {
    freight_test::routing::ConjuntoDados sent;
    sent.setNome(QStringLiteral("reservas"));
    sent.setschema(std::make_shared<const XmlDocument>(
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element "
                       "name=\"Table1\"/></xs:schema>")));
    const QByteArray message = writer.response(teste(), method("BuscarConjunto"), toValue(&sent));
    // The embedded document appears inline as schema, with its prefixed element shown by local
    // name only.
    EXPECT_EQ(outlineOf(message, QStringLiteral("BuscarConjuntoResponse")),
              QStringLiteral("BuscarConjuntoResponse(BuscarConjuntoResult(Nome=reservas schema(element=)))"));
    SoapResponse answer = reader.response(teste(), method("BuscarConjunto"), message);
    std::unique_ptr<freight_test::routing::ConjuntoDados> received(
        fromValue<freight_test::routing::ConjuntoDados*>(answer.takeResult()));
    ASSERT_TRUE(received->schema());
    // The document read back is re-serialized from its xml text and still outlines the same.
    EXPECT_EQ(outline(received->schema()->xml().toUtf8()), QStringLiteral("schema(element=)"));
    // Compared as QStrings so that a mismatch prints readable text.
    EXPECT_EQ(QString::fromUtf8(writer.response(teste(), method("BuscarConjunto"), toValue(received.get()))),
              QString::fromUtf8(message));
}

TEST_F(Responses, ReadAnRpcAnswerWithItsOutParameters) {
    // An ISO-8859-1 message, whose \xE3 byte must decode to ã.
    const QByteArray message =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Body><NS1:ConsultarResponse xmlns:NS1=\"urn:Teste-ITesteRpc\">"
        "<return xsi:type=\"xsd:string\">Jo\xE3o</return><dados xsi:type=\"xsd:double\">2.5</dados>"
        "<total xsi:type=\"xsd:int\">9</total></NS1:ConsultarResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    // The return element fills the result, and the other parts are fetched by name as out
    // parameters, each in the variant alternative of its declared type.
    const SoapResponse answer = reader.response(rpc(), rpc().method(QStringLiteral("Consultar")), message);
    EXPECT_EQ(std::get<QString>(answer.result()), QStringLiteral("João"));
    // dados went out as an int in the request but comes back as an xsd:double, held in the
    // QVariant as 2.5.
    EXPECT_EQ(std::get<QVariant>(answer.out(QStringLiteral("dados"))), QVariant(2.5));
    EXPECT_EQ(std::get<qint32>(answer.out(QStringLiteral("total"))), 9);
}

TEST_F(Responses, TakeTheResultOfAnOperationWithoutReturnNameByItsPlace) {
    // Autenticar has no ReturnName, so its result element is taken by its place inside the
    // response wrapper.
    const InterfaceInfo& rotas = *interfaces.find(QStringLiteral("ITesteRotas"));
    const QByteArray message =
        QStringLiteral(
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<AutenticarResponse xmlns=\"%1\"><AutenticarResult><Nome>ok</Nome></AutenticarResult>"
            "</AutenticarResponse></s:Body></s:Envelope>")
            .arg(uri("@routing"))
            .toUtf8();
    SoapResponse answer = reader.response(rotas, rotas.method(QStringLiteral("Autenticar")), message);
    std::unique_ptr<freight_test::routing::ConjuntoDados> result(
        fromValue<freight_test::routing::ConjuntoDados*>(answer.takeResult()));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Nome(), QStringLiteral("ok"));
}

TEST_F(Responses, RaiseTheServicesFault) {
    const QByteArray fault =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
        "<faultcode>s:Client</faultcode><faultstring>Protocolo "
        "inválido</faultstring></s:Fault></s:Body></s:Envelope>";
    // If the call returns, no fault was raised and the test fails; otherwise the code and string
    // must come back as written, non-ASCII letters included.
    try {
        (void)reader.response(teste(), method("BuscarCTe"), fault);
        FAIL() << "no fault raised";
    } catch (const SoapFault& error) {
        EXPECT_EQ(error.faultCode(), QStringLiteral("s:Client"));
        EXPECT_EQ(error.faultString(), QStringLiteral("Protocolo inválido"));
    }
}

TEST_F(Responses, RefuseWhatDoesNotFitTheContractWithAClearError) {
    QString deep;
    // Builds 70 nested Reboques and Veiculo pairs, 140 levels, to trip the reader's nesting check.
    for (int i = 0; i < 70; ++i) deep += QStringLiteral("<f:Reboques><f:Veiculo>");
    for (int i = 0; i < 70; ++i) deep += QStringLiteral("</f:Veiculo></f:Reboques>");
    // Each row pairs a bad message with text its error must contain: wrong-case enum value, nil
    // where not allowed, duplicate member, comma decimal, bad int, elements inside a simple
    // member, deep nesting, truncation, href, DOCTYPE, a non-SOAP envelope and empty input.
    const struct {
        QByteArray message;
        const char* error;
    } cases[] = {
        {buscarCTe(QStringLiteral("<z:Objeto><c:TipoPagamento>a_pagar</c:TipoPagamento></z:Objeto>")),
         "\"a_pagar\" is not a value of enumeration TipoPagamento"},
        {buscarCTe(QStringLiteral("<z:CodigoMensagem i:nil=\"true\"/>")),
         "The element CodigoMensagem must not be nil"},
        {buscarCTe(QStringLiteral("<z:Status>true</z:Status><z:Status>false</z:Status>")),
         "The element Status of RetornoOfCTe_S2VakUsz appears more than once"},
        {buscarCTe(QStringLiteral("<z:Objeto><c:PesoTotal>1,5</c:PesoTotal></z:Objeto>")),
         "\"1,5\" is not a valid decimal"},
        {buscarCTe(QStringLiteral("<z:Objeto><c:Numero>12a</c:Numero></z:Objeto>")),
         "\"12a\" is not a valid int"},
        {buscarCTe(QStringLiteral("<z:Status><z:x/></z:Status>")), "The element Status holds elements"},
        {buscarCTe(QStringLiteral(
                       "<z:Objeto><c:ModalRodoviario><c:Veiculos><f:Veiculo xmlns:f=\"%1\">%2</f:Veiculo>"
                       "</c:Veiculos></c:ModalRodoviario></z:Objeto>")
                       .arg(uri("Embarcador.Frota"), deep)),
         "nests deeper than"},
        {buscarCTe(QStringLiteral("<z:Status>true</z:Status")), "not well-formed"},
        {buscarCTe(QStringLiteral("<z:Objeto href=\"#id1\"/>")), "multi-reference value (href)"},
        {"<!DOCTYPE x [<!ENTITY a \"aaaa\">]><s:Envelope "
         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>",
         "must not carry a document type declaration"},
        {"<Envelope><Body/></Envelope>", "not a SOAP envelope"},
        {"", "not well-formed"},
    };
    for (const auto& c : cases) {
        try {
            (void)reader.response(teste(), method("BuscarCTe"), c.message);
            // ADD_FAILURE rather than FAIL, so the remaining rows still run after one is wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const SoapError& error) {
            // Only a substring has to match, so each row lists the part of the message that
            // identifies its case.
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.error))) << error.what();
        }
    }
}
