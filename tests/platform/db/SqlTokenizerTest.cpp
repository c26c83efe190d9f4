/*
 * Tests a SQL tokenizer and the parameter-name lister built on it. The tokenizer turns a QString
 * into tokens, each with a kind, its exact text, its offset in the source and its parenthesis
 * depth. The tests check that the tokens tile the source with no gap, and that an unclosed literal
 * or comment runs to the end. They also check that depth lets a caller find the outer statement's
 * clauses, and that parameter names are listed once each, in order of first appearance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/SqlTokenizer.h"

namespace {

using db::SqlToken;
using db::SqlTokenizer;
using Kind = SqlToken::Kind;

// One expected token, matched by index against what tokenize returns.
struct Expected {
    Kind kind;
    const char* text;
};

TEST(SqlTokenizer, SplitsEveryKindWithOffsetsCoveringTheSource) {
    // Each token kind appears at least once here. A doubled quote stays inside its string or
    // quoted identifier, and ';' or ':' inside literals and comments splits nothing. A line
    // comment stops before '\n' but keeps the '\r'. ':=', '||' and '<>' are each one punctuation
    // token, and '.5' is a number.
    const QString sql = QString::fromUtf8(
        "SELECT 'a''b;' \"X\"\"Y\", :P1, 1.5E-3, .5 -- c:D\r\n/* :E; */ x:=y||z<>w FROM NUBRA_FRO.T");
    const std::vector<Expected> expected = {
        {Kind::Identifier, "SELECT"},
        {Kind::Whitespace, " "},
        {Kind::StringLiteral, "'a''b;'"},
        {Kind::Whitespace, " "},
        {Kind::QuotedIdentifier, "\"X\"\"Y\""},
        {Kind::Punctuation, ","},
        {Kind::Whitespace, " "},
        {Kind::Parameter, ":P1"},
        {Kind::Punctuation, ","},
        {Kind::Whitespace, " "},
        {Kind::Number, "1.5E-3"},
        {Kind::Punctuation, ","},
        {Kind::Whitespace, " "},
        {Kind::Number, ".5"},
        {Kind::Whitespace, " "},
        {Kind::Comment, "-- c:D\r"},
        {Kind::Whitespace, "\n"},
        {Kind::Comment, "/* :E; */"},
        {Kind::Whitespace, " "},
        {Kind::Identifier, "x"},
        {Kind::Punctuation, ":="},
        {Kind::Identifier, "y"},
        {Kind::Punctuation, "||"},
        {Kind::Identifier, "z"},
        {Kind::Punctuation, "<>"},
        {Kind::Identifier, "w"},
        {Kind::Whitespace, " "},
        {Kind::Identifier, "FROM"},
        {Kind::Whitespace, " "},
        {Kind::Identifier, "NUBRA_FRO"},
        {Kind::Punctuation, "."},
        {Kind::Identifier, "T"},
    };

    const QList<SqlToken> tokens = SqlTokenizer::tokenize(sql);
    ASSERT_EQ(tokens.size(), qsizetype(expected.size()));
    // The running offset is the sum of the earlier tokens' lengths, so a match at every step
    // proves the tokens are contiguous and in order. For example, "SELECT" is at 0, " " at 6 and
    // "'a''b;'" at 7.
    qsizetype offset = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tokens[i].kind, expected[i].kind);
        EXPECT_EQ(tokens[i].text.toStdString(), expected[i].text);
        EXPECT_EQ(tokens[i].offset, offset);
        EXPECT_EQ(sql.mid(tokens[i].offset, tokens[i].text.size()), tokens[i].text);
        offset += tokens[i].text.size();
    }
}

TEST(SqlTokenizer, UnterminatedPiecesRunToTheEnd) {
    // Each input opens a literal or comment that never closes, and its single token must hold all
    // the rest of the input.
    for (const char* sql : {"'abc", "\"abc", "/* abc", "-- abc"}) {
        SCOPED_TRACE(sql);
        const QList<SqlToken> tokens = SqlTokenizer::tokenize(QString::fromUtf8(sql));
        ASSERT_EQ(tokens.size(), 1);
        EXPECT_EQ(tokens.first().text.toStdString(), sql);
    }
}

// What the search dialog needs: the WHERE and ORDER BY of the outer statement, not of a subquery.
TEST(SqlTokenizer, DepthCountsEnclosingParentheses) {
    // The ')' inside the string literal must not change the depth.
    const QList<SqlToken> tokens = SqlTokenizer::tokenize(QString::fromUtf8(
        "SELECT * FROM (SELECT A FROM T WHERE B IN (1, 2) ORDER BY A) WHERE C = ')' ORDER BY C"));
    std::vector<std::string> outer;
    std::vector<std::pair<std::string, int>> parentheses;
    for (const SqlToken& token : tokens) {
        if (token.isWord(u"where") || token.isWord(u"order")) {
            outer.push_back(token.text.toStdString() + "@" + std::to_string(token.depth));
        }
        if (token.isPunctuation(u"(") || token.isPunctuation(u")")) {
            parentheses.emplace_back(token.text.toStdString(), token.depth);
        }
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"WHERE@1", "ORDER@1", "WHERE@0", "ORDER@0"}));
    // A parenthesis carries the depth of the text around it, not the depth of the text it
    // encloses: both outer ones are 0 and both inner ones are 1.
    EXPECT_EQ(parentheses,
              (std::vector<std::pair<std::string, int>>{{"(", 0}, {"(", 1}, {")", 1}, {")", 0}}));
}

TEST(SqlTokenizer, ParameterNamesInOrderOfFirstAppearance) {
    // Names keep the spelling of their first appearance, and a later one differing only in case is
    // not repeated (':A' after ':a'). Digit-only names count. Colons inside literals, quoted names
    // and comments, in '12:30', or in ':=' are not parameters. With no parameters, the joined list
    // is empty.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"SELECT * FROM T WHERE A = :CODIGO_EMPRESA AND B BETWEEN :DATA_INICIAL AND :DATA_FINAL + 0.99999",
         "CODIGO_EMPRESA|DATA_INICIAL|DATA_FINAL"},
        {"UPDATE T SET A = :a, B = :Old_B WHERE ID = :OLD_ID AND C = :A AND D = :old_b", "a|Old_B|OLD_ID"},
        {"select nubra.pkg_erro.mensagem_erro(:1) from dual where :2 = :1", "1|2"},
        {"SELECT ':NAO', \"A:B\", '12:30' -- :COMENTARIO\n/* :OUTRO */ FROM DUAL WHERE X = :SIM", "SIM"},
        {"BEGIN x := :VALOR; END;", "VALOR"},
        {"SELECT 1 FROM DUAL", ""},
    };
    for (const auto& [sql, names] : cases) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(db::parameterNames(QString::fromUtf8(sql)).join(u'|').toStdString(), names);
    }
}

}  // namespace
