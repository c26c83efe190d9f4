#include "SqliteDialect.h"

#include "../OracleOperators.h"
#include "DateLiterals.h"
#include "OracleTrim.h"
#include "RowLocks.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

QString sqlLiteral(const QString& value) {
    return quoted(value, u'\'');
}

// SQLite takes the whole qualified name as one quoted identifier: the name of a table, view or function.
QString quotedName(const QStringList& parts) {
    return u'"' + parts.join(u'.') + u'"';
}

// The driver's built-ins: ORA_CONCAT, where a null part is an empty text; ORA_DIV, a decimal quotient that
// refuses a zero divisor and a text that is no number; TO_NUMBER.
class SqliteOperators : public OperatorSpelling {
public:
    QList<SqlToken> concatenation(const QList<QList<SqlToken>>& parts) const override {
        return callTokens(u"ORA_CONCAT"_s, parts);
    }
    QList<SqlToken> division(const QList<SqlToken>& dividend, const QList<SqlToken>& divisor) const override {
        return callTokens(u"ORA_DIV"_s, {dividend, divisor});
    }
    QList<SqlToken> textAsNumber(const QList<SqlToken>& literal) const override {
        return callTokens(u"TO_NUMBER"_s, {literal});
    }
};

}  // namespace

QList<SqlToken> SqliteDialect::rewriteExpressions(const QList<SqlToken>& tokens) const {
    static const SqliteOperators operators;
    return rewriteOperators(rewriteTrim(withDateLiteralsRead(withoutRowLocks(tokens))), operators);
}

QString SqliteDialect::name(const QStringList& parts, bool followedByArguments) const {
    if (parts.size() >= 2 && sameWord(parts.last(), u"NEXTVAL")) {
        return u"ORA_NEXTVAL("_s + sqlLiteral(parts.sliced(0, parts.size() - 1).join(u'.')) + u')';
    }
    if (parts.size() >= 2 && isErpSchemaName(parts.first())) {
        // schema.table or schema.function(...); schema.package.routine is a call even without arguments
        const bool needsArgumentList = parts.size() >= 3 && !followedByArguments;
        return quotedName(parts) + (needsArgumentList ? u"()"_s : QString());
    }
    if (parts.size() == 1 && sameWord(parts.first(), u"SYSDATE")) return u"ORA_SYSDATE()"_s;
    if (parts.size() == 1 && sameWord(parts.first(), u"USER")) return u"ORA_USER()"_s;
    return parts.join(u'.');
}

QString SqliteDialect::procedureCall(const QStringList& parts, const QString& arguments) const {
    return u"SELECT "_s + quotedName(parts) + (arguments.isEmpty() ? u"()"_s : arguments);
}

TranslatedStep SqliteDialect::setRole(const QString& role, const std::optional<QString>& password) const {
    const QString sql = u"SELECT ORA_SET_ROLE("_s + sqlLiteral(role) + u", "_s +
                        (password ? sqlLiteral(*password) : u"NULL"_s) + u')';
    return {TranslatedStep::Kind::Sql, sql, true};
}

TranslatedStep SqliteDialect::setDateLanguage(DateLanguage language) const {
    return {TranslatedStep::Kind::Sql,
            u"SELECT ORA_SET_DATE_LANGUAGE("_s + sqlLiteral(dateLanguageName(language)) + u')'};
}

}  // namespace db::sqlite
