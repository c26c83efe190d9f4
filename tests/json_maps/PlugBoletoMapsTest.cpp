/*
 * Checks the five PlugBoleto field lists made by buildPlugBoletoMaps and freed by
 * freePlugBoletoMaps. The tests cover their group order and sizes, entries at documented
 * positions, and which Titulo entries lack a dataset column. They also check that the Cedente,
 * Conta and Convenio lists hold only a key and a type, which fields are not strings, that names do
 * not clash ignoring case, and that the lists exist only between build and free. The fixture
 * builds before each test and frees after it.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <array>

#include "json_maps/U_MapeamentoDadosPlugBoleto.h"

using namespace json_maps;
using enum TJSONTipoCampo;

namespace {

// The API field an entry stands for: the mapping's own name, or the key where the mapping holds none.
QString apiField(const MapEntry& entry) {
    // Titulo entries hold the API name in the mapping, while the other lists leave it empty and
    // use the key. This gives one name to compare across all lists.
    return entry.mapping()->NomeColunaAPI().isEmpty() ? entry.key() : entry.mapping()->NomeColunaAPI();
}

}  // namespace

class PlugBoletoMaps : public ::testing::Test {
protected:
    void SetUp() override { buildPlugBoletoMaps(); }
    void TearDown() override { freePlugBoletoMaps(); }

    // The order is the group's build order, so element i here must be the same pointer as
    // group->list(i).
    static std::array<const MapList*, 5> allLists() {
        return {ListaCamposTitulo(), ListaCamposTipoImpressao(), ListaCamposCedente(), ListaCamposConta(),
                ListaCamposConvenio()};
    }
};

TEST_F(PlugBoletoMaps, FiveListsInBuildOrderWithTheirSizes) {
    const MapListGroup* group = plugBoletoMaps();
    ASSERT_NE(group, nullptr);
    const QStringList names{"ListaCamposTitulo", "ListaCamposTipoImpressao", "ListaCamposCedente",
                            "ListaCamposConta", "ListaCamposConvenio"};
    const qsizetype sizes[] = {58, 1, 11, 10, 15};
    ASSERT_EQ(group->size(), names.size());
    for (qsizetype i = 0; i < group->size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(group->name(i), names[i]);
        EXPECT_EQ(group->list(i), allLists()[i]);
        ASSERT_NE(group->list(i), nullptr);
        EXPECT_EQ(group->list(i)->size(), sizes[i]);
    }
}

TEST_F(PlugBoletoMaps, EntriesAtTheirPlaces) {
    struct Row {
        const MapList* list;
        qsizetype position;  // 1-based, as the lists are documented
        const char* key;
        const char* column;
        const char* apiField;
    };
    const Row rows[] = {
        {ListaCamposTitulo(), 1, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {ListaCamposTitulo(), 14, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais"},
        {ListaCamposTitulo(), 23, "VALOR", "VALOR", "TituloValor"},
        {ListaCamposTitulo(), 26, "", "", "TituloCodDesconto"},
        {ListaCamposTitulo(), 39, "DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto"},
        {ListaCamposTitulo(), 58, "", "", "TituloTipoCobranca"},
        {ListaCamposTipoImpressao(), 1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO",
         "TipoImpressao"},
        {ListaCamposCedente(), 1, "CedenteRazaoSocial", "", ""},
        {ListaCamposCedente(), 11, "CedenteEmail", "", ""},
        {ListaCamposConta(), 1, "ContaCodigoBanco", "", ""},
        {ListaCamposConta(), 10, "ContaImpressaoAtualizada", "", ""},
        {ListaCamposConvenio(), 1, "ConvenioNumero", "", ""},
        {ListaCamposConvenio(), 10, "ConvenioDensidaDeRemessa", "", ""},
        {ListaCamposConvenio(), 15, "ConvenioNossoNumeroBanco", "", ""},
    };
    for (const Row& row : rows) {
        // Rows with an empty API field are traced by their key instead.
        SCOPED_TRACE(row.apiField[0] ? row.apiField : row.key);
        ASSERT_NE(row.list, nullptr);
        // Converts to the 0-based index that at() takes.
        const MapEntry& entry = row.list->at(row.position - 1);
        EXPECT_EQ(entry.key(), QString::fromLatin1(row.key));
        ASSERT_NE(entry.mapping(), nullptr);
        EXPECT_EQ(entry.mapping()->NomeColunaDataSet(), QString::fromLatin1(row.column));
        EXPECT_EQ(entry.mapping()->NomeColunaAPI(), QString::fromLatin1(row.apiField));
    }
}

TEST_F(PlugBoletoMaps, TituloKeysAreItsColumnsAndTwentySixAreEmpty) {
    QList<qsizetype> emptyPositions;
    for (qsizetype i = 0; i < ListaCamposTitulo()->size(); ++i) {
        const MapEntry& entry = ListaCamposTitulo()->at(i);
        // Every Titulo key equals its dataset column and every entry has an API name, so the empty
        // keys are exactly the entries without a column.
        EXPECT_EQ(entry.key(), entry.mapping()->NomeColunaDataSet());
        EXPECT_FALSE(entry.mapping()->NomeColunaAPI().isEmpty());
        if (entry.key().isEmpty()) emptyPositions.append(i + 1);
    }
    // The expected empty positions are 26, then 29 to 34 (six) and 40 to 58 (nineteen), making 1 +
    // 6 + 19 = 26.
    QList<qsizetype> expected{26};
    for (qsizetype p = 29; p <= 34; ++p) expected.append(p);
    for (qsizetype p = 40; p <= 58; ++p) expected.append(p);
    EXPECT_EQ(emptyPositions.size(), 26);
    EXPECT_EQ(emptyPositions, expected);

    // An empty-key lookup returns the first empty entry, position 26, and not any later one.
    const TDeDadosParaJSON* firstWithoutColumn = ListaCamposTitulo()->find(u"");
    ASSERT_NE(firstWithoutColumn, nullptr);
    EXPECT_EQ(firstWithoutColumn->NomeColunaAPI(), "TituloCodDesconto");
}

TEST_F(PlugBoletoMaps, ListsKeyedByApiFieldHoldOnlyTheType) {
    for (const MapList* list : {ListaCamposCedente(), ListaCamposConta(), ListaCamposConvenio()}) {
        for (const MapEntry& entry : *list) {
            SCOPED_TRACE(entry.key().toStdString());
            // These lists are keyed by the API field, so the key must be non-empty and both names
            // inside the mapping empty.
            EXPECT_FALSE(entry.key().isEmpty());
            EXPECT_TRUE(entry.mapping()->NomeColunaDataSet().isEmpty());
            EXPECT_TRUE(entry.mapping()->NomeColunaAPI().isEmpty());
        }
    }
}

TEST_F(PlugBoletoMaps, OnlyTheListedFieldsAreNotStrings) {
    const QMap<QString, TJSONTipoCampo> expected{
        {"TituloValor", tpMoney},
        {"TipoImpressao", tpInteger},
        {"Conta", tpInteger},
        {"ConvenioDensidaDeRemessa", tpInteger},
        {"ContaValidacaoAtiva", tpBoolean},
        {"ContaImpressaoAtualizada", tpBoolean},
        {"ConvenioReiniciarDiariamente", tpBoolean},
        {"ConvenioUtilizaVan", tpBoolean},
        {"ConvenioNossoNumeroBanco", tpBoolean},
    };
    QMap<QString, TJSONTipoCampo> notStrings;
    for (const MapList* list : allLists()) {
        for (const MapEntry& entry : *list) {
            if (entry.mapping()->TipoDoCampoJSON() != tpString)
                notStrings.insert(apiField(entry), entry.mapping()->TipoDoCampoJSON());
        }
    }
    // Comparing whole maps catches both a field missing its non-string type and one that has an
    // unexpected one.
    EXPECT_EQ(notStrings, expected);
}

// Lookups ignore case, so two fields differing only in case would shadow each other; the JSON field
// name itself is the key's exact text.
TEST_F(PlugBoletoMaps, ApiFieldNamesAreUniqueIgnoringCaseAndSpelledAsTheApiDoes) {
    for (const MapList* list : allLists()) {
        QSet<QString> seen;
        for (const MapEntry& entry : *list) {
            // The names are lowercased so two that differ only in case collide. Each list gets its
            // own set, so one name may appear in two lists.
            const QString field = apiField(entry).toLower();
            EXPECT_FALSE(seen.contains(field)) << field.toStdString();
            seen.insert(field);
        }
    }
    QStringList convenioKeys;
    for (const MapEntry& entry : *ListaCamposConvenio()) convenioKeys.append(entry.key());
    // The key must be exactly ConvenioDensidaDeRemessa, and the case-sensitive check rules out the
    // spelling ConvenioDensidadeRemessa.
    EXPECT_TRUE(convenioKeys.contains("ConvenioDensidaDeRemessa", Qt::CaseSensitive));
    EXPECT_FALSE(convenioKeys.contains("ConvenioDensidadeRemessa", Qt::CaseSensitive));
}

// This is a plain TEST rather than the fixture, so nothing is built on entry and the first check
// sees the state before any build.
TEST(PlugBoletoMapsLifetime, ListsExistOnlyBetweenBuildAndFree) {
    const auto anyBuilt = [] {
        return plugBoletoMaps() || ListaCamposTitulo() || ListaCamposTipoImpressao() ||
               ListaCamposCedente() || ListaCamposConta() || ListaCamposConvenio();
    };
    EXPECT_FALSE(anyBuilt());

    buildPlugBoletoMaps();
    ASSERT_NE(ListaCamposConvenio(), nullptr);
    EXPECT_EQ(ListaCamposConvenio()->size(), 15);

    freePlugBoletoMaps();
    EXPECT_FALSE(anyBuilt());
    freePlugBoletoMaps();  // a second unload finds nothing to free
    EXPECT_FALSE(anyBuilt());

    // Building after a free gives full lists again, with Titulo back to 58 entries, and the last
    // free leaves nothing for later tests.
    buildPlugBoletoMaps();  // a reload builds them anew
    ASSERT_NE(ListaCamposTitulo(), nullptr);
    EXPECT_EQ(ListaCamposTitulo()->size(), 58);
    freePlugBoletoMaps();
}
