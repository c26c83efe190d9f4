#pragma once

#include <QSettings>
#include <QString>
#include <stdexcept>

namespace service_bindings {

// The namespace URIs of the service bindings: settings of the installation, with the structure the
// contracts fix. Catalogues name a namespace by a key that `uri` turns into its URI:
//   - a data-contract key (Embarcador.CTe, ObjetosDeValor, Dominio.Enumeradores, ZOZ.WebService): the
//     data-contract base, "/2004/07/", then the service-side path (Dominio.ObjetosDeValor. and the key, the
//     key itself for Dominio.ObjetosDeValor, Dominio.Enumeradores and ZOZ.WebService);
//   - @default, @arrays (serialization base + "/2003/10/Serialization/Arrays"), @message (serialization
//     base + "/Message"), @routing, @paymentCard, @traceability;
//   - a literal URN ("urn:U_SDM"), which is its own URI.
//
//     ServiceNamespaces ns;                       // the defaults
//     ns.uri(u"Embarcador.CTe"_s);                // <base>/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
struct ServiceNamespaces {
    QString defaultService = QStringLiteral("http://tempuri.org/");  // path "/"
    QString dataContractBase = QStringLiteral("http://schemas.datacontract.org");
    QString serializationBase = QStringLiteral("http://schemas.microsoft.com");
    QString routingService = QStringLiteral(
        "http://routing.example.com/sivirafull/Service.asmx");  // path "/sivirafull/Service.asmx"
    QString paymentCardService = QStringLiteral("http://paymentcard.example.com");     // empty path
    QString traceabilityService = QStringLiteral("http://traceability.example.com/");  // path "/"

    QString uri(const QString& key) const;

    // The values of the group "SoapNamespaces" of the settings over the defaults (keys DefaultService,
    // DataContractBase, SerializationBase, RoutingService, PaymentCardService, TraceabilityService).
    // Throws std::invalid_argument naming the key whose value lacks the structure it must have.
    static ServiceNamespaces fromSettings(QSettings& settings);
};

}  // namespace service_bindings
