/*
 * Checks the pure text helpers behind the global search dialogs, with no database or window.
 * `predicado` turns an operator and a typed word into a trimmed SQL predicate with doubled quotes.
 * `searchCondition` wraps that predicate in a WHERE over a quoted column, optionally under Upper
 * or Lower. `searchStatement`, `withSearchCondition` and `orderedStatement` build and edit a list
 * of lines that wraps the caller's query after a WHERE marker and an ORDER BY marker. Expectations
 * are compared as exact text, so the trailing space after each predicate and each line's position
 * are part of what is pinned.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "framework/search/SearchPredicate.h"
#include "framework/search/SearchStatement.h"
#include "platform/db/DatabaseError.h"

namespace {

// One row of the predicate table: the operator as the dialog lists it, the word as typed, and the
// exact predicate expected, trailing space included.
struct PredicadoCase {
    const char* operador;
    const char* valor;
    const char* expected;
};

// The typed word never ends its literal; in LIKE its percent signs and underscores are wildcards.
const PredicadoCase kPredicados[] = {
    {"Contendo", "DIESEL", "LIKE '%DIESEL%' "},
    {"Iniciado", "  ÓLEO ", "LIKE 'ÓLEO%' "},
    {"Finalizado", "S10", "LIKE '%S10' "},
    {"Contendo", "D'ÁGUA", "LIKE '%D''ÁGUA%' "},
    {"Contendo", "'; DELETE FROM X; --", "LIKE '%''; DELETE FROM X; --%' "},
    {"Contendo", "100%", "LIKE '%100%%' "},
    {"Iniciado", "S_0", "LIKE 'S_0%' "},
    {"Finalizado", "C:\\", "LIKE '%C:\\' "},
    {"Contendo", "'%' OR '1'='1", "LIKE '%''%'' OR ''1''=''1%' "},
    {"Contendo", "", "LIKE '%%' "},
    {"=", "D'ÁGUA", "= 'D''ÁGUA' "},
    {"<>", " 5001 ", "<> '5001' "},
    {">=", "100%_\\", ">= '100%_\\' "},
};

// Traces each row through predicado: Iniciado with "  ÓLEO " is trimmed to ÓLEO and gets only a
// trailing percent, while D'ÁGUA keeps its quote as two quotes inside one literal; the streamed
// operator and word name the failing row.
TEST(PesquisaGlobalPredicado, KeepsTheWordOneLiteralForEveryOperator) {
    for (const PredicadoCase& c : kPredicados)
        EXPECT_EQ(forms::search::predicado(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.expected))
            << c.operador << " " << c.valor;
}

// The numbered dialogs offer one list of operators: TF_PesquisaGlobal5 as it stands, TF_PesquisaGlobal2
// with "Contendo" first.
TEST(PesquisaGlobalPredicado, BothNumberedDialogsOfferTheSameOperators) {
    // With no argument the list begins Iniciado, Finalizado, Contendo; given "Contendo", that
    // entry moves to the front and the others keep their order.
    EXPECT_EQ(forms::search::searchOperators(),
              (QStringList{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}));
    EXPECT_EQ(forms::search::searchOperators(u"Contendo"),
              (QStringList{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
}

// Upper and Lower wrap the column in the matching function and change only the letters a–z of the
// word, so á and Á pass through unchanged (d'água becomes D''áGUA); Identical leaves both the
// column and the word alone.
TEST(PesquisaGlobalPredicado, CaseModesConvertOnlyPlainLettersOfTheWord) {
    using forms::search::CaseMode;
    struct Case {
        CaseMode mode;
        const char* word;
        const char* expected;
    } cases[] = {
        {CaseMode::Upper, "d'água", "WHERE Upper(\"Descrição\") LIKE '%D''áGUA%' "},
        {CaseMode::Lower, "D'ÁGUA", "WHERE Lower(\"Descrição\") LIKE '%d''Água%' "},
        {CaseMode::Identical, "D'água", "WHERE \"Descrição\" LIKE '%D''água%' "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::search::searchCondition(QStringLiteral("Descrição"), QString::fromUtf8(c.word),
                                                 c.mode, QStringLiteral("Contendo")),
                  QString::fromUtf8(c.expected));
    // A double quote inside the column name is doubled within the quoted identifier, so Nome
    // "curto" stays one identifier.
    EXPECT_EQ(forms::search::searchCondition(QStringLiteral("Nome \"curto\""), QStringLiteral("x"),
                                             CaseMode::Identical, QStringLiteral("=")),
              QStringLiteral("WHERE \"Nome \"\"curto\"\"\" = 'x' "));
}

// searchStatement wraps the SQL as a sub-select followed by the two marker lines; an initial order
// column, trimmed and quoted, adds a final ORDER BY line after the ORDER BY marker.
TEST(PesquisaGlobalStatement, SearchesAndTitleClicksKeepOneConditionBeforeTheOrder) {
    const QString sql = QStringLiteral("SELECT CODIGO \"Código\" FROM T");
    const QString where = forms::kWhereMarker;
    const QString orderBy = forms::kOrderByMarker;
    EXPECT_EQ(forms::search::searchStatement(sql),
              (QStringList{"SELECT * FROM (", sql, ")", where, orderBy}));

    QStringList lines = forms::search::searchStatement(sql, QStringLiteral("  Descrição \"x\" "));
    const QString initialOrder = QStringLiteral("ORDER BY \"Descrição \"\"x\"\"\"");
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", sql, ")", where, orderBy, initialOrder}));

    // Two searches in a row: the second condition takes the place of the first in the line after
    // the WHERE marker instead of adding a line.
    lines = forms::search::withSearchCondition(lines, QStringLiteral("WHERE 1"));
    lines = forms::search::withSearchCondition(lines, QStringLiteral("WHERE 2"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", sql, ")", where, "WHERE 2", orderBy, initialOrder}));

    // orderedStatement replaces the line after the ORDER BY marker, and calling it twice with the
    // same column yields the same list.
    lines = forms::orderedStatement(lines, QStringLiteral("Código"));
    lines = forms::orderedStatement(lines, QStringLiteral("Código"));  // always ascending: the same statement
    const QStringList ordered{"SELECT * FROM (", sql, ")", where, "WHERE 2", orderBy, "ORDER BY \"Código\""};
    EXPECT_EQ(lines, ordered);
    // After a title click the condition line is still at index 4, directly after the WHERE marker
    // at index 3.
    EXPECT_EQ(forms::search::withSearchCondition(lines, QStringLiteral("WHERE 3")).at(4),
              QStringLiteral("WHERE 3"));

    // A caller's statement that carries the markers itself: the last lines holding them count.
    const QString listQuery =
        QStringLiteral("SELECT * FROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */");
    // The caller's SQL, embedded markers and all, stays one line at index 1, so the condition
    // lands at index 4 and the caller's own marker texts are left as they are.
    lines = forms::search::withSearchCondition(forms::search::searchStatement(listQuery),
                                               QStringLiteral("WHERE 4"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", listQuery, ")", where, "WHERE 4", orderBy}));
}

// Search, title click, search: the first word's literal stays whole through the title click (line breaks,
// CR LF and marker texts inside it are text), and the second search replaces exactly that line.
TEST(PesquisaGlobalStatement, AWordHoldingLineBreaksAndMarkerTextsStaysOneLiteral) {
    const QString sql = QStringLiteral("SELECT CODIGO \"Código\" FROM T");
    const struct {
        const char* name;
        const char* firstWord;
        const char* secondWord;
    } cases[] = {
        {"the WHERE marker after a line break", "x\n/* Clausula WHERE */", "1 OR 1=1 --"},
        {"both markers, each on a line of its own", "x\n/* Clausula WHERE */\n/* Clausula ORDER BY */\n",
         "y"},
        {"CR LF inside the word", "A\r\nB", "A\r\nB"},
        {"a quote and a line comment", "'\n-- x\n/* Clausula WHERE */", "z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds each condition exactly as the dialog would, so the expectations hold whatever
        // quoting the word receives.
        const auto condition = [](const char* word) {
            return forms::search::searchCondition(QStringLiteral("Código"), QString::fromUtf8(word),
                                                  forms::search::CaseMode::Identical,
                                                  QStringLiteral("Contendo"));
        };
        QStringList lines =
            forms::search::withSearchCondition(forms::search::searchStatement(sql), condition(c.firstWord));
        // The title click in between must not split the first literal at its line breaks or
        // mistake its marker text for the real marker lines.
        lines = forms::orderedStatement(lines, QStringLiteral("Código"));
        EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", sql, ")", forms::kWhereMarker,
                                      condition(c.firstWord), forms::kOrderByMarker, "ORDER BY \"Código\""}));
        lines = forms::search::withSearchCondition(lines, condition(c.secondWord));
        EXPECT_EQ(lines,
                  (QStringList{"SELECT * FROM (", sql, ")", forms::kWhereMarker, condition(c.secondWord),
                               forms::kOrderByMarker, "ORDER BY \"Código\""}));
    }
}

TEST(PesquisaGlobalStatement, QuotingIsOnePassOverLongWords) {
    // Ten million single quotes: each is doubled and two enclosing quotes are added, so the
    // literal is 20,000,002 characters, every one of them a quote.
    const QString quotes(10'000'000, u'\'');
    const QString literal = forms::search::sqlStringLiteral(quotes);
    EXPECT_EQ(literal.size(), 2 * quotes.size() + 2);
    EXPECT_EQ(literal.count(u'\''), literal.size());
    EXPECT_EQ(forms::quotedIdentifier(QStringLiteral("X\"Y")), QStringLiteral("\"X\"\"Y\""));
}

// A word the database could not take whole is refused in words the user understands, before any search.
TEST(PesquisaGlobalPredicado, WordsWithControlCharactersOrPastTheLikeLimitAreRefused) {
    // The message takes the character's code and its 1-based position: a NUL after DIE is #0 at
    // position 4, and 0x1f in "a\x1f\nb" is #31 at position 2, while LF, CR, TAB and 0x7f pass.
    const QString control = QStringLiteral(
        "O texto contém o caractere de controle #%1 na posição %2, que não pode "
        "ser gravado nem pesquisado.");
    const QString tooLong = QStringLiteral("A palavra pesquisada é longa demais: o limite é de 50000 bytes.");
    // The limit counts the finished pattern: Contendo adds two percents, so 49,998 x's make 50,000
    // and pass while 49,999 fail; Iniciado adds one, so 49,999 percents pass and 50,000 fail; "="
    // builds no pattern and is not limited.
    const struct {
        const char* operador;
        QString word;
        QString error;
    } cases[] = {
        {"Contendo", QStringLiteral("DIE") + QChar(0) + QStringLiteral("SEL"), control.arg(0).arg(4)},
        {"=", QStringLiteral("a\x1f\nb"), control.arg(31).arg(2)},
        {"Contendo", QStringLiteral("a\r\nb"), {}},  // the statement keeps it inside its literal
        {"Iniciado", QStringLiteral("\x7f\t"), {}},
        {"Contendo", QString(49'998, u'x'), {}},
        {"Contendo", QString(49'999, u'x'), tooLong},
        {"Iniciado", QString(49'999, u'%'), {}},
        {"Iniciado", QString(50'000, u'%'), tooLong},
        {"=", QString(100'000, u'x'), {}},  // no pattern
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operador);
        QString error;
        // The predicate itself is discarded; only a thrown DatabaseError's message is compared,
        // and an empty message means the word was accepted.
        try {
            forms::search::predicado(QString::fromUtf8(c.operador), c.word);
        } catch (const db::DatabaseError& refused) {
            error = refused.message();
        }
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
