/*
 * Drives the request and response writers and readers of each service binding and compares their
 * output with compact outlines. The body helper of ServiceRequests builds a request for an
 * interface, an operation and an argument list, then reduces it to an outline of the operation's
 * element. In that outline an element shows as name(children) or name=text, and nil marks a nil
 * value. With namespaces on, names gain a {key} prefix, and withUris expands those keys in the
 * expectation. Arguments are passed as Value entries, mostly built with toValue. The read-back
 * tests take results out of SoapResponse with takeResult and fromValue and delete them.
 */
#include <memory>

#include "../platform/soap/QStringPrinter.h"
#include "MessageOutline.h"
#include "ServicesFixture.h"
#include "service_bindings/InvoiceCareServices1.h"
#include "service_bindings/U_AverbacaoSeguroATM.h"
#include "service_bindings/U_RoterizacaoVisilogWS.h"
#include "service_bindings/WSCTe.h"
#include "service_bindings/WSCargas.h"
#include "service_bindings/WSIntegracaoRavex.h"
#include "service_bindings/WSIntegracaoSafeTrace.h"
#include "service_bindings/WSMDFe.h"
#include "service_bindings/WSNFe.h"
#include "service_bindings/WS_CEP.h"
#include "service_bindings/WS_MDE.h"
#include "service_bindings/WS_PamCard.h"

using namespace soap;
namespace Carga = freight::WebService_Carga;
namespace CTe = freight::WebService_CTe;
namespace MDFe = freight::WebService_MDFe;
namespace routing = WSIntegracaoRavex::routing;
namespace card = WS_PamCard::paymentCard;
using freight::Dominio_Enumeradores::FormaAverbacaoCTE;
using freight::Dominio_Enumeradores::StatusMDFe;

namespace {

class ServiceRequests : public ServicesFixture {
protected:
    // The outline of the operation's element in the request written for the arguments.
    QString body(const char* interfaceName, const char* operation, const ValueList& arguments,
                 bool withNamespaces = false) const {
        // outlineOf picks out the element named after the operation, leaving the envelope and body
        // aside. With namespaces on, each name gets its {key} prefix.
        return outlineOf(request(interfaceName, operation, arguments), QString::fromLatin1(operation),
                         withNamespaces);
    }
};

TXSDecimal* decimal(const char* text) {
    // The decimal is built from its text, so the exact digits given are what the writer sends.
    // Callers hold the result in unique_ptr and pass the raw pointer to toValue.
    return new TXSDecimal(QString::fromLatin1(text));
}

}  // namespace

TEST_F(ServiceRequests, CargoWritesEveryBookingMemberEvenWhenNeverSet) {
    Carga::Booking booking;
    // A default Booking still writes every member: text members empty, numeric ones 0, and unset
    // object members nil.
    EXPECT_EQ(
        body("ICargas", "RecebimentoBooking", {toValue(&booking)}),
        QStringLiteral("RecebimentoBooking(booking(ProtocolReferenceIntegration= ClientReference= Reference= "
                       "ModeOfTransport=0 TypeOfTransport=0 Status=nil Portage=nil Container=nil))"));
    // Only once Container and its details are set does the outline reach their members. The
    // details object is default too, so each of its strings shows empty.
    auto* container = new Carga::BookingContainer;
    container->setContainerDetails(new Carga::BookingContainerDetails);
    booking.setContainer(container);
    EXPECT_EQ(
        outlineOf(request("ICargas", "RecebimentoBooking", {toValue(&booking)}), QStringLiteral("Container")),
        QStringLiteral("Container(ContainerDetails(EmptyGate= TerminalName= ContainerAtCY= ContainerNumber= "
                       "SealNumber= EmptyGateInDestination=))"));
}

TEST_F(ServiceRequests, CargoSendsNillableAndRequiredValueParametersAsDeclared) {
    std::unique_ptr<TXSDecimal> inicial(decimal("-5.0")), final(decimal("8"));
    // An empty QString goes out as an empty element, while Value{} goes out as nil for the
    // nillable decimal parameters.
    EXPECT_EQ(
        body("ICargas", "AtualizarFaixaTemperatura", {QStringLiteral("F1"), QString(), Value{}, Value{}}),
        QStringLiteral("AtualizarFaixaTemperatura(codigoIntegracao=F1 descricao= faixaInicial=nil "
                       "faixaFinal=nil)"));
    // The decimals are written as their text: -5.0 keeps its trailing zero and 8 gains none.
    EXPECT_EQ(
        body("ICargas", "CriarFaixaTemperatura",
             {QStringLiteral("F1"), QStringLiteral("Frio"), toValue(inicial.get()), toValue(final.get())}),
        QStringLiteral("CriarFaixaTemperatura(codigoIntegracao=F1 descricao=Frio faixaInicial=-5.0 "
                       "faixaFinal=8)"));
    EXPECT_EQ(body("ICargas", "BuscarCargasPorTransportadorV2", {Value{}}),
              QStringLiteral("BuscarCargasPorTransportadorV2(naoRetornarCargasComplementares=nil)"));
    // The enumeration argument is written by its name, Provisoria, not by a number.
    EXPECT_EQ(
        body("ICargas", "AverbarCarga",
             {qint32(10), qint32(0), QStringLiteral("B1"), qint32(3), QStringLiteral("OS"),
              toValue(FormaAverbacaoCTE::Provisoria), toValue(final.get())}),
        QStringLiteral("AverbarCarga(protocoloIntegracaoCarga=10 codigoBooking=0 numeroBooking=B1 "
                       "codigoOrdemServico=3 numeroOrgemServico=OS forma=Provisoria novoValorMercadoria=8)"));
}

TEST_F(ServiceRequests, CargoNamesArrayItemsAfterTheirTypeInTheArrayNamespace) {
    Carga::Protocolos first, second;
    first.setprotocoloIntegracaoCarga(1);
    // The array wrapper stays in the default namespace, while each item is named after its class
    // and qualified by the WebService.Carga key. The second item, left unset, writes as an empty
    // Protocolos element.
    EXPECT_EQ(body("ICargas", "VincularCargas", {toValue(QList<Carga::Protocolos*>{&first, &second})}, true),
              withUris("{@default}VincularCargas({@default}protocolos({WebService.Carga}Protocolos("
                       "{WebService.Carga}protocoloIntegracaoCarga=1) {WebService.Carga}Protocolos=))",
                       {"@default", "WebService.Carga"}));
    // A list of plain ints puts each item in the @arrays namespace, named after the schema type
    // int.
    EXPECT_EQ(body("ICargas", "AgruparCargas", {toValue(QList<qint32>{4, 5})}, true),
              withUris("{@default}AgruparCargas({@default}ProtocoloCargas({@arrays}int=4 {@arrays}int=5))",
                       {"@default", "@arrays"}));
}

TEST_F(ServiceRequests, CteKeepsItsOddNamesAndSendsAStreamAsBase64) {
    std::unique_ptr<TXSDecimal> valor(decimal("12.30"));
    // Parameter names travel exactly as declared, and the decimal 12.30 keeps its trailing zero.
    EXPECT_EQ(
        body("ICTe", "AnularCTe",
             {qint32(7), QStringLiteral("2024-05-01"), toValue(valor.get()), QStringLiteral("123"), QString(),
              QString()}),
        QStringLiteral("AnularCTe(protocoloCTe=7 dataEventoDesacordo=2024-05-01 valorCTeSustituicao=12.30 "
                       "cnpjTomador=123 observacaoCTeAnulacao= observacaoCTeSustituicao=)"));
    // A QByteArray argument is written as base64 text rather than as raw bytes.
    EXPECT_EQ(body("ICTe", "EnviarArquivoXMLCTe", {QByteArray("<cte/>")}, true),
              withUris("{@default}EnviarArquivoXMLCTe({@default}arquivo=PGN0ZS8+)", {"@default"}));
    freight::Embarcador_Escrituracao::RetornoIntegracaoPagamento pagamento;
    // The setter's spelling, ProtolocoIntegracao, is also the element name written.
    pagamento.setProtolocoIntegracao(9);
    EXPECT_EQ(
        body("ICTe", "RetornarIntegracaoPagamento", {toValue(&pagamento)}),
        QStringLiteral("RetornarIntegracaoPagamento(retornoIntegracaoPagamento(ProtolocoIntegracao=9))"));
}

TEST_F(ServiceRequests, CteWritesTheCorrectionFieldsAsCampoCCeItemsOfTheCampoCCeMember) {
    CTe::CamposCCe campos;
    auto* campo = new CTe::CampoCCe;
    campo->setNomeCampo(QStringLiteral("xObs"));
    campo->setTipoCampo(freight::Dominio_Enumeradores::TipoCampoCCe::Texto);
    campos.setCampoCCe({campo});
    // CampoCCe is a list member, so the outline shows the member element wrapping one item element
    // of the same name. The enumeration field is written by name, Texto.
    EXPECT_EQ(
        body("ICTe", "GerarCCe", {toValue(&campos), qint32(3)}, true),
        withUris(
            "{@default}GerarCCe({@default}camposCCe({WebService.CTe}CampoCCe({WebService.CTe}CampoCCe("
            "{WebService.CTe}NomeCampo=xObs {WebService.CTe}TipoCampo=Texto))) {@default}protocoloCTe=3)",
            {"@default", "WebService.CTe"}));
    // A QString list uses the @arrays namespace with the item name string.
    EXPECT_EQ(body("ICTe", "VerificarSituacaoCTe", {toValue(QList<QString>{QStringLiteral("k1")})}, true),
              withUris("{@default}VerificarSituacaoCTe({@default}chavesCTe({@arrays}string=k1))",
                       {"@default", "@arrays"}));
}

TEST_F(ServiceRequests, MdfeWritesPlainValueArraysAndTheTwoEmpresasInTheirNamespaces) {
    MDFe::MDFeAquaviario aquaviario;
    auto* mdfe = new MDFe::MDFe;
    mdfe->setChavesDeCTe({QStringLiteral("k1")});
    mdfe->setProtocolosDeCTe({7});
    mdfe->setTransportadoraEmitente(new freight::Embarcador_Pessoas::Empresa);
    aquaviario.setMDFe(mdfe);
    auto* empresa = new freight::ObjetosDeValor::Empresa;
    empresa->setCNPJ(QStringLiteral("1"));
    aquaviario.setTransportadoraEmitente(empresa);
    // Two different Empresa classes are involved. The one inside MDFe is default and writes empty.
    // The outer member element is qualified by its owner's WebService.MDFe key, while its CNPJ
    // field takes the ObjetosDeValor key of its own class.
    EXPECT_EQ(body("IMDFe", "EnviarMDFeAquaviario", {toValue(&aquaviario)}, true),
              withUris("{@default}EnviarMDFeAquaviario({@default}mdfeAquaviario({WebService.MDFe}MDFe("
                       "{WebService.MDFe}ChavesDeCTe({@arrays}string=k1) {WebService.MDFe}ProtocolosDeCTe("
                       "{@arrays}int=7) {WebService.MDFe}TransportadoraEmitente=) "
                       "{WebService.MDFe}TransportadoraEmitente({ObjetosDeValor}CNPJ=1)))",
                       {"@default", "WebService.MDFe", "@arrays", "ObjetosDeValor"}));
    TXSDateTime evento(QStringLiteral("2024-05-01T10:00:00"));
    // Enumerations again go out by name, and the date-time goes out as the text it was built from.
    EXPECT_EQ(body("IMDFe", "AtualizarSituacaoMDFeAquaviario",
                   {QStringLiteral("c"), toValue(StatusMDFe::Encerrado), QStringLiteral("p"),
                    toValue(&evento), QString(), QString()}),
              QStringLiteral("AtualizarSituacaoMDFeAquaviario(chaveMDFe=c statusMDFe=Encerrado protocolo=p "
                             "dataEvento=2024-05-01T10:00:00 mensagemRetornoSefaz= motivo=)"));
}

TEST_F(ServiceRequests, NfeSendsANillableDateAndTheTollVoucherOfTheManifestNamespace) {
    // Value{} in the sixth position gives dataEntregaNotaCliente=nil, and the coordinate strings
    // keep their minus signs.
    EXPECT_EQ(
        body("INFe", "EnviarImagemCanhoto",
             {QStringLiteral("-1"), QStringLiteral("-2"), qint32(1), qint32(2), QStringLiteral("t"), Value{},
              QStringLiteral("k"), qint32(3), qint32(1), QStringLiteral("c")}),
        QStringLiteral("EnviarImagemCanhoto(latitude=-1 longitude=-2 usuario=1 canhoto=2 tokenImagem=t "
                       "dataEntregaNotaCliente=nil chaveNFe=k numeroNota=3 serieNota=1 cnpjCpfEmissor=c)"));
    freight::MDFe::ValePedagio vale;
    vale.setQuantidadeEixos(3);
    // An empty TokenNF list and two nil values sit beside the voucher, so the full outline is
    // long; only two elements are picked out of the message below.
    const QByteArray message =
        request("INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio",
                {Value{}, toValue(QList<freight::Embarcador_NFe::TokenNF*>{}), Value{}, toValue(&vale)});
    // The ValePedagio element is in the default namespace, while its member takes the MDFe key.
    EXPECT_EQ(outlineOf(message, QStringLiteral("ValePedagio"), true),
              withUris("{@default}ValePedagio({MDFe}QuantidadeEixos=3)", {"@default", "MDFe"}));
    EXPECT_EQ(outlineOf(message, QStringLiteral("protocolo")), QStringLiteral("protocolo=nil"));
}

// Required members of a fresh Viagem go out at their defaults and nillable ones as nil. Optional
// members such as Entregas and Identificador stay absent until they are set.
TEST_F(ServiceRequests, RoutingSendsEveryRequiredValueAndLeavesUnsetOptionalMembersOut) {
    routing::Viagem viagem;
    EXPECT_EQ(
        body("SiviraFullWebServiceSoap", "ImportarViagem",
             {QStringLiteral("u"), QStringLiteral("s"), toValue(&viagem)}),
        QStringLiteral("ImportarViagem(Login=u Senha=s Viagem(EstimativaInicio= EstimativaFim= IdCliente=0 "
                       "IdEmbarcador=0 IdUnidade=0 IdCooperativa=0 IdTransportadora=0 TemperaturaMinima=0 "
                       "TemperaturaMaxima=0 Peso=nil Valor=nil Cubagem=nil ViagemPrioritaria=0 QtdCaixas=0 "
                       "PossuiOrdemEspecial=false InicioCarregamento=nil FimCarregamento=nil "
                       "InicioPreFrio=nil))"));
    auto* entrega = new routing::Entrega;
    entrega->setCodigo(QStringLiteral("E1"));
    viagem.setEntregas({entrega});
    viagem.setIdentificador(QStringLiteral("V1"));
    // Setting one Entrega makes the Entregas member appear. Every required member of that item is
    // written even though only Codigo was set.
    EXPECT_EQ(
        outlineOf(request("SiviraFullWebServiceSoap", "ImportarViagem",
                          {QStringLiteral("u"), QStringLiteral("s"), toValue(&viagem)}),
                  QStringLiteral("Entregas"), true),
        withUris("{@routing}Entregas({@routing}Entrega({@routing}Sequencia=0 {@routing}Codigo=E1 "
                 "{@routing}Latitude=nil {@routing}Longitude=nil {@routing}EstimativaInicio= "
                 "{@routing}EstimativaFim= {@routing}Peso=nil {@routing}Cubagem=nil {@routing}Valor=nil "
                 "{@routing}QtdCaixas=0 {@routing}TempoEntrega=0))",
                 {"@routing"}));
    // The GET binding takes every parameter as text, so the ID is passed as the string 12.
    EXPECT_EQ(body("SiviraFullWebServiceHttpGet", "CancelarViagem",
                   {QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("12"), QString(), QString(),
                    QString()}),
              QStringLiteral("CancelarViagem(Login=u Senha=s IdViagem=12 Identificador= Cnpj= Anomalia=)"));
}

TEST_F(ServiceRequests, RoutingCarriesTheDataSetSchemaAsItsOwnElementAndReadsItBack) {
    const InterfaceInfo& soap = iface("SiviraFullWebServiceSoap");
    const MethodInfo& adicionar = soap.method(QStringLiteral("sgrAdicionarProgramacao"));
    routing::sgrAdicionarProgramacaoResult result;
    result.setReturnID(1);
    auto* dataset = new routing::ReturnDataset;
    dataset->setschema(std::make_shared<XmlDocument>(
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"/>")));
    result.setReturnDataset(dataset);
    // writer.response writes a server reply, so the reader can be tested on a round trip without a
    // server.
    const QByteArray answer = writer.response(soap, adicionar, toValue(&result));
    // The outline shows the schema element empty, so the raw answer is searched for the schema's
    // id to prove the document was written.
    EXPECT_EQ(outlineOf(answer, QStringLiteral("sgrAdicionarProgramacaoResponse")),
              QStringLiteral("sgrAdicionarProgramacaoResponse(return(ReturnID=1 ReturnDataset(schema=)))"));
    EXPECT_TRUE(answer.contains("id=\"NewDataSet\""));
    SoapResponse read = reader.response(soap, adicionar, answer);
    std::unique_ptr<routing::sgrAdicionarProgramacaoResult> back(
        fromValue<routing::sgrAdicionarProgramacaoResult*>(read.takeResult()));
    // Each link is checked before it is dereferenced, so a missing part fails the assertion
    // instead of crashing.
    ASSERT_TRUE(back && back->ReturnDataset() && back->ReturnDataset()->schema());
    EXPECT_TRUE(back->ReturnDataset()->schema()->xml().contains(QStringLiteral("NewDataSet")));
    // ReturnDescription was never set, so its Specified flag must still be false after reading
    // back.
    EXPECT_FALSE(back->ReturnDescription_Specified());
}

TEST_F(ServiceRequests, PaymentCardWritesUnqualifiedFieldsWithoutWrapperAndReadsTheFieldsBack) {
    card::requestTO request;
    // An empty requestTO writes only an empty arg0. Set fields appear as repeated fields elements
    // with no wrapper and no namespace prefix.
    EXPECT_EQ(body("WSTransacional", "execute", {toValue(&request)}, true),
              withUris("{@paymentCard}execute(arg0=)", {"@paymentCard"}));
    request.setcontext(QStringLiteral("viagem"));
    auto* field = new card::fieldTO;
    field->setkey(QStringLiteral("viagem.id"));
    field->setvalue(QStringLiteral("7"));
    // The second fieldTO is left empty, so it writes as an empty fields element.
    request.setfields({field, new card::fieldTO});
    EXPECT_EQ(body("WSTransacional", "execute", {toValue(&request)}, true),
              withUris("{@paymentCard}execute(arg0(context=viagem fields(key=viagem.id value=7) fields=))",
                       {"@paymentCard"}));
    // This hand-written response, with the payment card URI inserted by arg(), tests the reader on
    // unqualified elements. Its second field lacks a value element.
    const QString answer =
        QStringLiteral(
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<p:executeResponse xmlns:p=\"%1\"><return><fields><key>mensagem</key><value>ok</value>"
            "</fields><fields><key>codigo</key></fields></return></p:executeResponse></s:Body>"
            "</s:Envelope>")
            .arg(uri("@paymentCard"));
    const InterfaceInfo& info = iface("WSTransacional");
    SoapResponse read = reader.response(info, info.method(QStringLiteral("execute")), answer.toUtf8());
    const QList<card::fieldTO*> fields = fromValue<QList<card::fieldTO*>>(read.takeResult());
    // The guard deletes the items the reader handed over, even when the ASSERT below returns
    // early.
    const auto free = qScopeGuard([&] { qDeleteAll(fields); });
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0]->value(), QStringLiteral("ok"));
    EXPECT_EQ(fields[1]->key(), QStringLiteral("codigo"));
    // value is absent from the second field, so its Specified flag stays false.
    EXPECT_FALSE(fields[1]->value_Specified());
}

TEST_F(ServiceRequests, InvoiceRetrievalSendsCredentialsAsPlainParametersAndReadsTheTextResult) {
    // The credentials are ordinary string parameters in the default namespace, written inside the
    // operation element like the rest.
    EXPECT_EQ(
        body("InvoiceCareServicesSoap", "ObterListagemNFe",
             {QStringLiteral("user"), QStringLiteral("secret"), qint32(1), QStringLiteral("052024")}, true),
        withUris("{@default}ObterListagemNFe({@default}userName=user {@default}Password=secret "
                 "{@default}tipoNfe=1 {@default}PeriodoMesAno=052024)",
                 {"@default"}));
    const InterfaceInfo& info = iface("InvoiceCareServicesSoap");
    const MethodInfo& dados = info.method(QStringLiteral("ObterDadosNFe"));
    // A response written with a plain QString result reads back as a QString held in the Value
    // variant.
    SoapResponse read =
        reader.response(info, dados, writer.response(info, dados, QStringLiteral("<nfe>1</nfe>")));
    EXPECT_EQ(std::get<QString>(read.result()), QStringLiteral("<nfe>1</nfe>"));
}

TEST_F(ServiceRequests, ErpServerSendsInOutParametersAndReadsThemBackWithTheOutOnes) {
    // Delta and OwnerData take QVariant arguments. The trailing Value{} does not appear in the
    // written request at all.
    const QByteArray message =
        request("ISDM", "AS_ApplyUpdates",
                {QStringLiteral("prov"), QVariant(5), qint32(-1), QVariant(QStringLiteral("x")), Value{}});
    EXPECT_EQ(outline(message),
              QStringLiteral(
                  "Envelope(Body(AS_ApplyUpdates(ProviderName=prov Delta=5 MaxErrors=-1 OwnerData=x)))"));
    // The RPC style writes an xsi:type on each parameter. The outline does not show it, so the raw
    // text is checked.
    EXPECT_TRUE(message.contains("<MaxErrors xsi:type=\"xsd:int\">-1</MaxErrors>"));
    // The reply carries the return value followed by the OwnerData and ErrorCount elements, which
    // read.out then fetches by name.
    const QByteArray answer =
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Body><NS1:AS_ApplyUpdatesResponse xmlns:NS1=\"urn:U_SDM-ISDM\">"
        "<return xsi:type=\"xsd:int\">0</return><OwnerData xsi:type=\"xsd:string\">y</OwnerData>"
        "<ErrorCount xsi:type=\"xsd:int\">2</ErrorCount></NS1:AS_ApplyUpdatesResponse></SOAP-ENV:Body>"
        "</SOAP-ENV:Envelope>";
    const InterfaceInfo& info = iface("ISDM");
    SoapResponse read = reader.response(info, info.method(QStringLiteral("AS_ApplyUpdates")), answer);
    EXPECT_EQ(std::get<qint32>(read.out(QStringLiteral("ErrorCount"))), 2);
    // OwnerData comes back as a QVariant inside the Value, so it is unwrapped twice.
    EXPECT_EQ(std::get<QVariant>(read.out(QStringLiteral("OwnerData"))).toString(), QStringLiteral("y"));
}

TEST_F(ServiceRequests, ErpServerWritesEveryStructMemberAndLooksPostalCodesUp) {
    WS_MDE::urn_U_SDM::NFeStruct nota;
    const InterfaceInfo& mde = iface("ISDM");
    const MethodInfo& destinadas = mde.method(QStringLiteral("ConsultaNotasDestinadas"));
    // A list holding one default struct is written as a server reply: every member appears, text
    // members empty and numeric ones 0.
    const QByteArray answer = writer.response(mde, destinadas, toValue(QList{&nota}));
    EXPECT_EQ(
        outlineOf(answer, QStringLiteral("item")),
        QStringLiteral("item(chave= situacao= serie= dtautorizacao= dtemissao= dtcancelamento= "
                       "docdestinatario= nomedestinatario= cnpj= nnf=0 codnf=0 xmldestinatario= eventos=0 "
                       "email=)"));
    SoapResponse read = reader.response(mde, destinadas, answer);
    // Reading the reply back yields one new struct, which the test deletes.
    const auto notas = fromValue<QList<WS_MDE::urn_U_SDM::NFeStruct*>>(read.takeResult());
    EXPECT_EQ(notas.size(), 1);
    qDeleteAll(notas);
    // An empty QString still writes pInfo as an empty element.
    EXPECT_EQ(body("ISDMCep", "ConsultaCep", {QStringLiteral("hash"), QStringLiteral("01310100"), QString()}),
              QStringLiteral("ConsultaCep(pHashAut=hash cep=01310100 pInfo=)"));
}

TEST_F(ServiceRequests, InsuranceEndorsementWritesLatin1WithCharacterReferences) {
    // The user name holds a letter inside Latin-1, and the XML text holds the euro sign, which
    // Latin-1 lacks.
    const QByteArray message = request("ATMWebSvrPortType", "averbaCTe",
                                       {QStringLiteral("usuário"), QStringLiteral("s"), QStringLiteral("1"),
                                        QStringLiteral("<CTe>€</CTe>")});
    // Letters inside Latin-1 are written as single bytes, while the euro sign becomes a character
    // reference within the escaped markup text.
    EXPECT_TRUE(message.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(message.contains("usu\xE1rio"));
    EXPECT_TRUE(message.contains("&lt;CTe&gt;&#x20ac;&lt;/CTe&gt;"));
    EXPECT_TRUE(message.contains("<xmlCTe xsi:type=\"xsd:string\">"));
}

TEST_F(ServiceRequests, RoutePlanningAndTraceabilityWriteTheirTextParametersInTheServiceNamespace) {
    // Route planning writes its text parameters in the default namespace, while the other
    // interface writes them under the @traceability key. The markup passed as text shows in the
    // outline as plain text.
    EXPECT_EQ(body("VisiLog_Rotas_PRO_WSSoap", "deletePedidosLote",
                   {QStringLiteral("token"), QStringLiteral("L1"), QStringLiteral("erro")}, true),
              withUris("{@default}deletePedidosLote({@default}SeacAut=token {@default}Lote=L1 "
                       "{@default}Justificativa=erro)",
                       {"@default"}));
    EXPECT_EQ(body("LeitorCarnesWS", "xml",
                   {QStringLiteral("<a/>"), QStringLiteral("9"), QStringLiteral("s")}, true),
              withUris("{@traceability}xml({@traceability}xml=<a/> {@traceability}codigoEmpresa=9 "
                       "{@traceability}senha=s)",
                       {"@traceability"}));
}
