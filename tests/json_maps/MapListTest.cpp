/*
 * Checks TDeDadosParaJSON, which keeps its two names and its type exactly as given, and MapList,
 * an ordered list of keyed mappings. MapList keeps insertion order even with empty and repeated
 * keys, and it looks keys up ignoring case, returning the first match. It also accepts entries
 * with no mapping and frees its mappings in insertion order, passing over those entries.
 */
#include <gtest/gtest.h>

#include "RecordedMapping.h"
#include "json_maps/MapList.h"

using json_maps::MapList;
using json_maps::TDeDadosParaJSON;
using json_maps::TJSONTipoCampo;

namespace {

// The column and the API field are taken separately because the lookup cases below need them to
// differ.
std::unique_ptr<TDeDadosParaJSON> mapping(const char* column, const char* apiField,
                                          TJSONTipoCampo type = TJSONTipoCampo::tpString) {
    return std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(column), QString::fromLatin1(apiField),
                                              type);
}

}  // namespace

TEST(TDeDadosParaJSON, KeepsEmptyNamesAndItsType) {
    const TDeDadosParaJSON empty(QString(), QString(), TJSONTipoCampo::tpDateTime);
    EXPECT_TRUE(empty.NomeColunaDataSet().isEmpty());
    EXPECT_TRUE(empty.NomeColunaAPI().isEmpty());
    EXPECT_EQ(empty.TipoDoCampoJSON(), TJSONTipoCampo::tpDateTime);
}

// A small list with an empty key, a duplicate key in other case and an entry without a mapping.
class MapListLookup : public ::testing::Test {
protected:
    void SetUp() override {
        list.add("VALOR", mapping("VALOR", "TituloValor", TJSONTipoCampo::tpMoney));
        list.add("", mapping("", "TituloCodDesconto"));
        // A second empty key, so a lookup of the empty key must return the first one,
        // TituloCodDesconto.
        list.add("", mapping("", "TituloCodDesconto2"));
        list.add("SacadoTelefone", mapping("SacadoTelefone", "SacadoTelefone"));
        // This is the key above in capitals. A case-blind lookup must still return the earlier
        // SacadoTelefone mapping, never Duplicado.
        list.add("SACADOTELEFONE", mapping("SACADOTELEFONE", "Duplicado"));
        // The entry is found by indexOf, but find yields nullptr for it.
        list.add("SEM_MAPA", nullptr);
    }
    MapList list;
};

TEST_F(MapListLookup, KeepsInsertionOrderWithDuplicateAndEmptyKeys) {
    QStringList keys;
    for (const auto& entry : list) keys.append(entry.key());
    EXPECT_EQ(keys, QStringList({"VALOR", "", "", "SacadoTelefone", "SACADOTELEFONE", "SEM_MAPA"}));
}

TEST_F(MapListLookup, FindsTheFirstMatchingEntry) {
    struct Case {
        const char* key;
        qsizetype index;
        const char* apiField;  // nullptr: no mapping found
    };
    const Case cases[] = {
        {"VALOR", 0, "TituloValor"},
        {"", 1, "TituloCodDesconto"},
        {"SacadoTelefone", 3, "SacadoTelefone"},
        {"sacadotelefone", 3, "SacadoTelefone"},  // dataset column names arrive in any case
        {"SEM_MAPA", 5, nullptr},
        {"INEXISTENTE", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(list.indexOf(key), c.index);
        const TDeDadosParaJSON* found = list.find(key);
        if (c.apiField == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->NomeColunaAPI(), QString::fromLatin1(c.apiField));
        }
    }
}

TEST(MapListFreeing, DestroysMappingsFirstToLastPassingOverEntriesWithout) {
    QStringList freed;
    auto list = std::make_unique<MapList>();
    list->add("A", std::make_unique<RecordedMapping>("A", freed));
    // The entry without a mapping logs nothing, so only A, B and C appear.
    list->add("", nullptr);
    list->add("B", std::make_unique<RecordedMapping>("B", freed));
    list->add("C", std::make_unique<RecordedMapping>("C", freed));

    list.reset();

    EXPECT_EQ(freed, QStringList({"A", "B", "C"}));
    EXPECT_EQ(list, nullptr);
}
