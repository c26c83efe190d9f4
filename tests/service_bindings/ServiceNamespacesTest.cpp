/*
 * Checks how ServiceNamespaces turns a namespace key into a URI, and how it loads its bases from
 * settings. The first test sets both bases and expects each key to expand to a URI built from one
 * of them. Keys starting with "urn:" come back unchanged, and "@default" gives defaultService. The
 * second test writes INI files in a temporary directory. It expects fromSettings to take
 * DefaultService from the file while keeping the built-in data contract base, and to throw
 * std::invalid_argument for each value of the wrong structure.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../platform/soap/QStringPrinter.h"
#include "service_bindings/ServiceNamespaces.h"

using service_bindings::ServiceNamespaces;

TEST(ServiceNamespaces, BuildsEachNamespaceWithItsStructure) {
    ServiceNamespaces ns;
    ns.dataContractBase = QStringLiteral("http://contracts.test");
    ns.serializationBase = QStringLiteral("http://serialization.test");
    // Dotted keys expand under the data contract base and "@" keys under the serialization base.
    // Some dotted keys gain a longer prefix than others, so each full URI is listed rather than
    // derived.
    const struct {
        const char* key;
        const char* uri;
    } cases[] = {
        {"Embarcador.CTe", "http://contracts.test/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe"},
        {"ObjetosDeValor", "http://contracts.test/2004/07/Dominio.ObjetosDeValor"},
        {"Dominio.Enumeradores", "http://contracts.test/2004/07/Dominio.Enumeradores"},
        {"ZOZ.WebService", "http://contracts.test/2004/07/ZOZ.WebService"},
        {"WebService.Carga", "http://contracts.test/2004/07/Dominio.ObjetosDeValor.WebService.Carga"},
        {"@arrays", "http://serialization.test/2003/10/Serialization/Arrays"},
        {"@message", "http://serialization.test/Message"},
        {"urn:U_SDM-ISDM", "urn:U_SDM-ISDM"},
    };
    // Streaming the key after the check names the failing case in the output.
    for (const auto& c : cases)
        EXPECT_EQ(ns.uri(QString::fromLatin1(c.key)), QString::fromLatin1(c.uri)) << c.key;
    // "@default" yields the default service URI itself, not a path under either base.
    EXPECT_EQ(ns.uri(QStringLiteral("@default")), ns.defaultService);
}

TEST(ServiceNamespaces, ReadsTheSettingsAndRefusesAValueOfTheWrongStructure) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("installation.ini")), QSettings::IniFormat);
    // Only DefaultService is written, so the second check shows that a key absent from the file
    // falls back to the value of a default-constructed ServiceNamespaces.
    settings.setValue(QStringLiteral("SoapNamespaces/DefaultService"), QStringLiteral("https://frete.test/"));
    EXPECT_EQ(ServiceNamespaces::fromSettings(settings).defaultService,
              QStringLiteral("https://frete.test/"));
    EXPECT_EQ(ServiceNamespaces::fromSettings(settings).dataContractBase,
              ServiceNamespaces().dataContractBase);

    // The first three entries are explained by their notes. The last two show that the
    // RoutingService and PaymentCardService keys are also checked by fromSettings.
    const struct {
        const char* key;
        const char* value;
    } wrong[] = {
        {"DefaultService", "https://frete.test/servico"},  // the path must be "/"
        {"DefaultService", "frete.test/"},                 // not absolute
        {"DataContractBase", "http://contracts.test/x"},   // the base carries no path
        {"RoutingService", "http://rotas.test/"},
        {"PaymentCardService", "http://cartao.test/?q=1"},
    };
    for (const auto& c : wrong) {
        // Every case reuses one file, so clear() drops the previous case's key and each run holds
        // exactly one wrong value.
        QSettings bad(dir.filePath(QStringLiteral("bad.ini")), QSettings::IniFormat);
        bad.clear();
        bad.setValue(QStringLiteral("SoapNamespaces/") + QString::fromLatin1(c.key),
                     QString::fromLatin1(c.value));
        EXPECT_THROW(ServiceNamespaces::fromSettings(bad), std::invalid_argument) << c.key << " " << c.value;
    }
}
