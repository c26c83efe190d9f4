#include "PostgresDialect.h"

#include <algorithm>

#include "DerivedTableAliases.h"
#include "ServerNames.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

QList<SqlToken> PostgresDialect::rewriteExpressions(const QList<SqlToken>& tokens) const {
    return withServerCaseNames(withDerivedTableAliases(tokens));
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

}  // namespace db::postgres
