/*
 * Checks how generated classes free what they hold, using subclasses whose destructors bump one
 * shared counter that SetUp resets before each test. A setter takes the new object without freeing
 * the one it replaces. Destruction frees every non-null array entry. An XML document held by
 * shared pointer lives until its last holder is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "service_bindings/TestService.h"

using namespace soap;
namespace CTe = freight::Embarcador_CTe;
namespace Pessoas = freight::Embarcador_Pessoas;

namespace {

// Objects that count their destruction, to see who frees what.
int destroyed = 0;

struct CountedDecimal : TXSDecimal {
    ~CountedDecimal() override { ++destroyed; }
};
struct CountedCertificado : Pessoas::Certificado {
    ~CountedCertificado() override { ++destroyed; }
};
struct CountedNFe : CTe::NFe {
    ~CountedNFe() override { ++destroyed; }
};

class Ownership : public ::testing::Test {
protected:
    void SetUp() override { destroyed = 0; }
};

}  // namespace

TEST_F(Ownership, ReplacingAnOwnedObjectLeavesTheOldOneToWhoeverReplacedIt) {
    auto old = std::make_unique<CountedDecimal>();
    auto empresa = std::make_unique<Pessoas::Empresa>();
    auto* duplicata = new CTe::Duplicata;
    // The first decimal is one that Duplicata does not own: replacing it must not free it, and old
    // frees it at the end.
    duplicata->setValorDuplicata(old.get());
    duplicata->setValorDuplicata(new CountedDecimal);
    auto* certificado = new CountedCertificado;
    empresa->setCertificado(certificado);
    empresa->setCertificado(new CountedCertificado);
    delete duplicata;
    EXPECT_EQ(destroyed, 1);  // only the decimal it held last
    empresa.reset();
    EXPECT_EQ(destroyed, 2);
    delete certificado;  // still alive: freeing it is its replacer's business
    old.reset();
    // Four in all: the last decimal and the last certificate, freed by their holders, then the
    // replaced certificate and old, freed here.
    EXPECT_EQ(destroyed, 4);
}

TEST_F(Ownership, DestroyingFreesEveryArrayEntryAndPassesOverEmptySlots) {
    auto* cte = new CTe::CTe;
    // The null slot is passed over, so two of the three entries are counted.
    cte->setNFEs({new CountedNFe, nullptr, new CountedNFe});
    // An array whose only slot is null frees nothing.
    cte->setSeguros({nullptr});
    delete cte;
    EXPECT_EQ(destroyed, 2);
    delete new CTe::CTe;  // nothing set: nothing to free
}

TEST_F(Ownership, DestroyingAHolderReleasesItsXmlDocumentWithoutFreeingIt) {
    auto document = std::make_shared<const XmlDocument>(QStringLiteral("<schema/>"));
    const std::weak_ptr<const XmlDocument> watch = document;
    auto* first = new freight_test::routing::ConjuntoDados;
    auto* second = new freight_test::routing::ConjuntoDados;
    first->setschema(document);
    second->setschema(document);
    // From here on the two holders have the only references.
    document.reset();
    delete first;
    EXPECT_FALSE(watch.expired());  // the other holder keeps it
    EXPECT_EQ(watch.lock()->xml(), QStringLiteral("<schema/>"));
    delete second;
    EXPECT_TRUE(watch.expired());
}
