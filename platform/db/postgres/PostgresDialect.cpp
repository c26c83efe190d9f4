#include "PostgresDialect.h"

#include <algorithm>

#include "../OracleOperators.h"
#include "DerivedTableAliases.h"
#include "OracleCalls.h"
#include "ServerNames.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

namespace {

using Tokens = QList<SqlToken>;

Tokens castToNumeric(const Tokens& value) {
    using Kind = SqlToken::Kind;
    return Tokens{SqlToken{Kind::Identifier, u"CAST"_s}, SqlToken{Kind::Punctuation, u"("_s}} + value +
           Tokens{SqlToken{Kind::Whitespace, u" "_s}, SqlToken{Kind::Identifier, u"AS"_s},
                  SqlToken{Kind::Whitespace, u" "_s}, SqlToken{Kind::Identifier, u"NUMERIC"_s},
                  SqlToken{Kind::Punctuation, u")"_s}};
}

bool isDecimalLiteral(const Tokens& value) {
    return value.size() == 1 && value.first().kind == SqlToken::Kind::Number &&
           (value.first().text.contains(u'.') || value.first().text.contains(u'e', Qt::CaseInsensitive));
}

bool isTextOrNull(const Tokens& part) {
    return part.size() == 1 &&
           (part.first().kind == SqlToken::Kind::StringLiteral || part.first().isWord(u"NULL"));
}

// The server's own operators where they answer as Oracle, and the functions of oracle_answers.sql where
// they do not: || of a null or a number, which the server's || and orafce write otherwise.
class PostgresOperators : public OperatorSpelling {
public:
    // oracle_answers.concat(a, oracle_answers.to_char(b), ...): each part that is not a text already written
    // as Oracle writes it as text (a number without trailing zeros), the nulls left out, an empty result
    // null.
    Tokens concatenation(const QList<Tokens>& parts) const override {
        QList<Tokens> texts;
        for (const Tokens& part : parts)
            texts.append(isTextOrNull(part) ? part : callTokens(kAnswersSchema + u".to_char"_s, {part}));
        return callTokens(kAnswersSchema + u".concat"_s, texts);
    }
    // dividend / CAST(divisor AS NUMERIC): the server divides integers as integers. A zero divisor raises
    // the server's division_by_zero, which the driver reports as Oracle's ORA-01476 (PostgresError.h).
    Tokens division(const Tokens& dividend, const Tokens& divisor) const override {
        return dividend + Tokens{SqlToken{SqlToken::Kind::Punctuation, u" / "_s}} +
               (isDecimalLiteral(divisor) ? divisor : castToNumeric(divisor));
    }
    // CAST('x' AS NUMERIC): the server would read '2.5' + 1 as integers; a text that is no number raises
    // invalid_text_representation, reported as ORA-01722.
    Tokens textAsNumber(const Tokens& literal) const override { return castToNumeric(literal); }
};

}  // namespace

QList<SqlToken> PostgresDialect::rewriteExpressions(const QList<SqlToken>& tokens) const {
    static const PostgresOperators operators;
    return rewriteOperators(rewriteOracleCalls(withServerCaseNames(withDerivedTableAliases(tokens))),
                            operators);
}

QString PostgresDialect::name(const QStringList& parts, bool followedByArguments) const {
    if (parts.size() >= 2 && sameWord(parts.last(), u"NEXTVAL")) {
        return u"nextval("_s + quoted(parts.sliced(0, parts.size() - 1).join(u'.'), u'\'') + u')';
    }
    if (parts.size() == 3 && isErpSchemaName(parts.first())) {
        const QString routine = parts.sliced(1).join(u'.');
        return followedByArguments ? routine : routine + u"()"_s;
    }
    if (sameWord(parts.last(), u"ROWID")) return (parts.sliced(0, parts.size() - 1) << u"ctid"_s).join(u'.');
    if (parts.size() == 1 && sameWord(parts.first(), u"SYSDATE")) return u"oracle.sysdate()"_s;
    if (parts.size() == 1 && sameWord(parts.first(), u"USER")) return u"UPPER(SESSION_USER)"_s;
    return parts.join(u'.');
}

QString PostgresDialect::parameter(const QString& name, QStringList& numbered) const {
    const auto found = std::find_if(numbered.cbegin(), numbered.cend(),
                                    [&](const QString& earlier) { return sameWord(earlier, name); });
    const auto position = std::distance(numbered.cbegin(), found);
    if (found == numbered.cend()) numbered.append(name);
    return u'$' + QString::number(position + 1);
}

QString PostgresDialect::procedureCall(const QStringList& parts, const QString& arguments) const {
    return u"SELECT "_s + name(parts, true) + (arguments.isEmpty() ? u"()"_s : arguments);
}

TranslatedStep PostgresDialect::setRole(const QString& role,
                                        const std::optional<QString>& /*password*/) const {
    // Oracle's role names are capitals; the server keeps them as it folds unquoted names, in small letters.
    return {TranslatedStep::Kind::Sql, u"SET ROLE "_s + quoted(role.toLower(), u'"')};
}

TranslatedStep PostgresDialect::setDateLanguage(DateLanguage language) const {
    return {TranslatedStep::Kind::Sql, u"SET "_s + kAnswersSchema + u".nls_date_language = "_s +
                                           quoted(dateLanguageName(language), u'\'')};
}

}  // namespace db::postgres
