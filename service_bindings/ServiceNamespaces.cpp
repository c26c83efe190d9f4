/*
 * Builds and resolves the SOAP namespace URIs. fromSettings starts from a default-constructed
 * ServiceNamespaces and replaces each of its six URIs with the value in the group "SoapNamespaces"
 * when there is one. It lets checked reject any value of the wrong shape. uri then turns a
 * catalogue key into a full URI from those fields.
 */
#include "service_bindings/ServiceNamespaces.h"

#include <QUrl>

namespace service_bindings {

namespace {

// Data-contract keys whose service-side path is the key itself.
bool isFullPath(const QString& key) {
    return key == u"Dominio.Enumeradores" || key == u"ZOZ.WebService";
}

// Rejects the value unless it parses strictly, has a scheme, a host and a path equal to `path`,
// and has no query or fragment. With path "" a base without a trailing slash passes, and the same
// base with one fails because its path is "/"; this keeps uri from producing a double slash when
// it appends "/2004/07/".
QString checked(QSettings& settings, const QString& key, const QString& fallback, const QString& path) {
    const QString value = settings.value(key, fallback).toString();
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty() || url.path() != path ||
        url.hasQuery() || url.hasFragment()) {
        throw std::invalid_argument(
            QStringLiteral("The SOAP namespace setting %1 must be an absolute URI whose path is \"%2\"")
                .arg(key, path)
                .toStdString());
    }
    return value;
}

}  // namespace

QString ServiceNamespaces::uri(const QString& key) const {
    if (key == u"@default") return defaultService;
    if (key == u"@arrays") return serializationBase + QStringLiteral("/2003/10/Serialization/Arrays");
    if (key == u"@message") return serializationBase + QStringLiteral("/Message");
    if (key == u"@routing") return routingService;
    if (key == u"@paymentCard") return paymentCardService;
    if (key == u"@traceability") return traceabilityService;
    // Checked after the @-keys and before the data-contract mapping, so a key such as "urn:U_SDM"
    // comes back unchanged.
    if (key.startsWith(u"urn:")) return key;
    QString path;
    if (isFullPath(key)) {
        path = key;
    } else if (key == u"ObjetosDeValor") {
        path = QStringLiteral("Dominio.ObjetosDeValor");
    } else {
        path = QStringLiteral("Dominio.ObjetosDeValor.") + key;
    }
    return dataContractBase + QStringLiteral("/2004/07/") + path;
}

ServiceNamespaces ServiceNamespaces::fromSettings(QSettings& settings) {
    const ServiceNamespaces defaults;
    ServiceNamespaces ns;
    settings.beginGroup(QStringLiteral("SoapNamespaces"));
    try {
        ns.defaultService =
            checked(settings, QStringLiteral("DefaultService"), defaults.defaultService, QStringLiteral("/"));
        ns.dataContractBase =
            checked(settings, QStringLiteral("DataContractBase"), defaults.dataContractBase, QString());
        ns.serializationBase =
            checked(settings, QStringLiteral("SerializationBase"), defaults.serializationBase, QString());
        ns.routingService = checked(settings, QStringLiteral("RoutingService"), defaults.routingService,
                                    QStringLiteral("/sivirafull/Service.asmx"));
        ns.paymentCardService =
            checked(settings, QStringLiteral("PaymentCardService"), defaults.paymentCardService, QString());
        ns.traceabilityService = checked(settings, QStringLiteral("TraceabilityService"),
                                         defaults.traceabilityService, QStringLiteral("/"));
    } catch (...) {
        settings.endGroup();
        throw;
    }
    settings.endGroup();
    return ns;
}

}  // namespace service_bindings
