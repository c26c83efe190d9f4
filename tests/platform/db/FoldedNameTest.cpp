#include <gtest/gtest.h>

#include <QHash>

#include "platform/db/FoldedName.h"

using namespace db;

namespace {

struct NamePair {
    const char16_t* a;
    const char16_t* b;
    bool same;
};

// Names match in any case, as the database matches unquoted names; nothing else makes them alike.
const NamePair kPairs[] = {
    {u"CODIGO_VEICULO", u"CODIGO_VEICULO", true},
    {u"CODIGO_VEICULO", u"codigo_Veiculo", true},
    {u"SITUAÇÃO", u"situação", true},
    {u"\u212A", u"k", true},  // the Kelvin sign folds to a plain k
    {u"PLACA", u"PLACAS", false},
    {u"PLACA", u"PLACO", false},
    {u"A_B", u"A B", false},
    {u"", u"", true},
};

TEST(FoldedNameTest, NamesAlikeInAnyCaseAreOneKey) {
    QHash<FoldedName, int> index;
    for (const NamePair& pair : kPairs) {
        const QString a = QString::fromUtf16(pair.a), b = QString::fromUtf16(pair.b);
        SCOPED_TRACE(qPrintable(a + QStringLiteral(" / ") + b));
        EXPECT_EQ(FoldedName{a} == FoldedName{b}, pair.same);
        if (!pair.same) continue;
        EXPECT_EQ(qHash(FoldedName{a}, 7), qHash(FoldedName{b}, 7));
        index.clear();
        index.insert(FoldedName{a}, 1);
        EXPECT_EQ(index.value(FoldedName{b}), 1);
    }
}

}  // namespace
