#include <gtest/gtest.h>

#include <QStringList>

#include "framework/SearchPredicate.h"
#include "framework/SearchStatement.h"

namespace {

struct PredicadoCase {
    const char* operador;
    const char* valor;
    const char* expected;
};

// The typed word never ends its literal, and in LIKE only the dialog's own percent signs are wildcards.
const PredicadoCase kPredicados[] = {
    {"Contendo", "DIESEL", "LIKE '%DIESEL%' ESCAPE '\\' "},
    {"Iniciado", "  ÓLEO ", "LIKE 'ÓLEO%' ESCAPE '\\' "},
    {"Finalizado", "S10", "LIKE '%S10' ESCAPE '\\' "},
    {"Contendo", "D'ÁGUA", "LIKE '%D''ÁGUA%' ESCAPE '\\' "},
    {"Contendo", "'; DELETE FROM X; --", "LIKE '%''; DELETE FROM X; --%' ESCAPE '\\' "},
    {"Contendo", "100%", "LIKE '%100\\%%' ESCAPE '\\' "},
    {"Iniciado", "S_0", "LIKE 'S\\_0%' ESCAPE '\\' "},
    {"Finalizado", "C:\\", "LIKE '%C:\\\\' ESCAPE '\\' "},
    {"Contendo", "", "LIKE '%%' ESCAPE '\\' "},
    {"=", "D'ÁGUA", "= 'D''ÁGUA' "},
    {"<>", " 5001 ", "<> '5001' "},
    {">=", "100%_\\", ">= '100%_\\' "},  // no LIKE: nothing to escape
};

TEST(PesquisaGlobalPredicado, EscapesTheWordForEveryOperator) {
    for (const PredicadoCase& c : kPredicados)
        EXPECT_EQ(search::predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.expected))
            << c.operador << " " << c.valor;
}

TEST(PesquisaGlobalPredicado, CaseModesConvertOnlyPlainLettersOfTheWord) {
    using search::CaseMode;
    struct Case {
        CaseMode mode;
        const char* word;
        const char* expected;
    } cases[] = {
        {CaseMode::Upper, "d'água", "WHERE Upper(\"Descrição\") LIKE '%D''áGUA%' ESCAPE '\\' "},
        {CaseMode::Lower, "D'ÁGUA", "WHERE Lower(\"Descrição\") LIKE '%d''Água%' ESCAPE '\\' "},
        {CaseMode::Identical, "D'água", "WHERE \"Descrição\" LIKE '%D''água%' ESCAPE '\\' "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search::searchCondition(QStringLiteral("Descrição"), QString::fromUtf8(c.word), c.mode,
                                          QStringLiteral("Contendo")),
                  QString::fromUtf8(c.expected));
    EXPECT_EQ(search::searchCondition(QStringLiteral("Nome \"curto\""), QStringLiteral("x"),
                                      CaseMode::Identical, QStringLiteral("=")),
              QStringLiteral("WHERE \"Nome \"\"curto\"\"\" = 'x' "));
}

TEST(PesquisaGlobalStatement, SearchesAndTitleClicksKeepOneConditionBeforeTheOrder) {
    const QString sql = QStringLiteral("SELECT CODIGO \"Código\" FROM T");
    const QString where = kWhereMarker;
    const QString orderBy = kOrderByMarker;
    EXPECT_EQ(search::searchStatement(sql), (QStringList{"SELECT * FROM (", sql, ")", where, orderBy}));

    QStringList lines = search::searchStatement(sql, QStringLiteral("  Descrição \"x\" "));
    const QString initialOrder = QStringLiteral("ORDER BY \"Descrição \"\"x\"\"\"");
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", sql, ")", where, orderBy, initialOrder}));

    lines = search::withSearchCondition(lines, QStringLiteral("WHERE 1"));
    lines = search::withSearchCondition(lines, QStringLiteral("WHERE 2"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", sql, ")", where, "WHERE 2", orderBy, initialOrder}));

    lines = orderedStatement(lines, QStringLiteral("Código"));
    lines = orderedStatement(lines, QStringLiteral("Código"));  // always ascending: the same statement
    const QStringList ordered{"SELECT * FROM (", sql, ")", where, "WHERE 2", orderBy, "ORDER BY \"Código\""};
    EXPECT_EQ(lines, ordered);
    EXPECT_EQ(search::withSearchCondition(lines, QStringLiteral("WHERE 3")).at(4), QStringLiteral("WHERE 3"));

    // A caller's statement that carries the markers itself: the last lines holding them count.
    const QString listQuery =
        QStringLiteral("SELECT * FROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
    lines = search::withSearchCondition(search::searchStatement(listQuery), QStringLiteral("WHERE 4"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", listQuery, ")", where, "WHERE 4", orderBy}));
}

}  // namespace
