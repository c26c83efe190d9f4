#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "DateLanguage.h"
#include "DbExport.h"
#include "SqlTokenizer.h"

namespace db {

// One step of a translated statement: SQL for the driver's database, or the commit of the connection's work.
struct TranslatedStep {
    enum class Kind { Sql, Commit };
    Kind kind = Kind::Sql;
    QString sql;
    // The step carries a secret (the password of SET ROLE): the driver neither keeps nor shows its text.
    bool secret = false;
    // The statement's parameters (names without the colon) in the order the database numbers them; empty
    // for a database that finds its parameters by name.
    QStringList parameters{};
    bool operator==(const TranslatedStep&) const = default;
};

// A statement of the ERP's dialect turned into what the driver's database runs. A plain statement is one Sql
// step; an anonymous block (BEGIN ... END;) is its statements in order, run as one unit by the driver.
struct TranslatedSql {
    bool isBlock = false;
    QList<TranslatedStep> steps;
};

// How one database writes the forms of the ERP's dialect it does not speak. The translator reads the
// statement (tokens, blocks, names, parameters) and asks its driver's dialect for each such form, so every
// driver shares one reading of the dialect and differs only in what it writes.
class NUBRA_DB_EXPORT SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // The statement's tokens with the operators and forms the database would read otherwise rewritten;
    // before the names are translated.
    virtual QList<SqlToken> rewriteExpressions(const QList<SqlToken>& tokens) const { return tokens; }
    // A dotted name (schema.table, schema.package.routine, sequence.NEXTVAL, written as one) or a bare
    // SYSDATE or USER; `followedByArguments` when an argument list follows.
    virtual QString name(const QStringList& parts, bool followedByArguments) const = 0;
    // A parameter, named without its colon, as the database takes it; `numbered` collects the statement's
    // parameters in the database's numbering when it has one.
    virtual QString parameter(const QString& name, QStringList& /*numbered*/) const { return u':' + name; }
    // A statement of a block that only calls a routine: its dotted name and its translated argument list
    // (parentheses included; empty when it has none).
    virtual QString procedureCall(const QStringList& parts, const QString& arguments) const = 0;
    // SET ROLE role [IDENTIFIED BY password].
    virtual TranslatedStep setRole(const QString& role, const std::optional<QString>& password) const = 0;
    // ALTER SESSION SET NLS_DATE_LANGUAGE: the language the session's TO_CHAR and TO_DATE name months and
    // days in from now on.
    virtual TranslatedStep setDateLanguage(DateLanguage language) const = 0;
};

// Helpers of the dialects: a word of a dotted name spelled as `word`, ignoring case, and whether a name is
// one of the ERP's schemas (NUBRA, NUBRA_FRO, NUBRA_MAT, ...).
inline bool sameWord(QStringView text, QStringView word) {
    return text.compare(word, Qt::CaseInsensitive) == 0;
}
inline bool isErpSchemaName(QStringView name) {
    return sameWord(name, u"NUBRA") || name.startsWith(u"NUBRA_", Qt::CaseInsensitive);
}

}  // namespace db
