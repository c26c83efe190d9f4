#include "OracleTranslator.h"

#include <QRegularExpression>
#include <optional>

#include "DatabaseError.h"
#include "OracleOperators.h"
#include "OracleTrim.h"
#include "SqlTokenizer.h"

using namespace Qt::Literals::StringLiterals;

namespace db {

namespace {

using Tokens = QList<SqlToken>;

bool hasSignificantFrom(const Tokens& tokens, qsizetype from) {
    return nextSignificant(tokens, from) < tokens.size();
}

QString sourceText(const Tokens& tokens) {
    QString text;
    for (const SqlToken& token : tokens) text += token.text;
    return text;
}

QString sqlLiteral(const QString& value) {
    return quoted(value, u'\'');
}

// "name" -> name, with doubled quotes read as one; anything else as written.
QString unquoted(const QString& name) {
    if (name.size() < 2 || !name.startsWith(u'"') || !name.endsWith(u'"')) return name;
    return name.mid(1, name.size() - 2).replace(u"\"\""_s, u"\""_s);
}

bool isSchemaName(const QString& name) {
    static const QRegularExpression schema(u"^NUBRA(_\\w+)?$"_s, QRegularExpression::CaseInsensitiveOption);
    return schema.match(name).hasMatch();
}

// Identifiers joined by dots with nothing in between, as in NUBRA_FRO.SQ_PARAMETRO_EPTA.NEXTVAL.
struct DottedName {
    QStringList parts;
    qsizetype end = 0;  // index of the token after the last part
};

DottedName dottedNameAt(const Tokens& tokens, qsizetype begin) {
    DottedName name{{tokens[begin].text}, begin + 1};
    while (name.end + 1 < tokens.size() && tokens[name.end].isPunctuation(u".") &&
           tokens[name.end + 1].kind == SqlToken::Kind::Identifier) {
        name.parts.append(tokens[name.end + 1].text);
        name.end += 2;
    }
    return name;
}

// SQLite takes the whole qualified name as one quoted identifier: the name of a table, view or function.
QString quotedName(const QStringList& parts) {
    return u'"' + parts.join(u'.') + u'"';
}

bool sameWord(const QString& text, QStringView word) {
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

QString translatedName(const QStringList& parts, bool followedByArguments) {
    if (parts.size() >= 2 && sameWord(parts.last(), u"NEXTVAL")) {
        return u"ORA_NEXTVAL("_s + sqlLiteral(parts.sliced(0, parts.size() - 1).join(u'.')) + u')';
    }
    if (parts.size() >= 2 && isSchemaName(parts.first())) {
        // schema.table or schema.function(...); schema.package.routine is a call even without arguments
        const bool needsArgumentList = parts.size() >= 3 && !followedByArguments;
        return quotedName(parts) + (needsArgumentList ? u"()"_s : QString());
    }
    if (parts.size() == 1 && sameWord(parts.first(), u"SYSDATE")) return u"ORA_SYSDATE()"_s;
    if (parts.size() == 1 && sameWord(parts.first(), u"USER")) return u"ORA_USER()"_s;
    return parts.join(u'.');
}

// The tokens' text with every name rewritten for SQLite, and the operators and TRIM forms with the ERP's
// meaning; everything else as written.
QString translateNames(const Tokens& source) {
    const Tokens tokens = rewriteOperators(rewriteTrim(source));
    QString out;
    for (qsizetype i = 0; i < tokens.size();) {
        const bool startsName =
            tokens[i].kind == SqlToken::Kind::Identifier && !(i > 0 && tokens[i - 1].isPunctuation(u"."));
        if (!startsName) {
            out += tokens[i++].text;
            continue;
        }
        const DottedName name = dottedNameAt(tokens, i);
        const qsizetype next = nextSignificant(tokens, name.end);
        out += translatedName(name.parts, next < tokens.size() && tokens[next].isPunctuation(u"("));
        i = name.end;
    }
    return out;
}

// The tokens after SET ROLE: role [IDENTIFIED BY password], the password being the rest of the statement.
QString translateSetRole(const Tokens& tokens) {
    const auto invalid = [] { return DatabaseError(u"Comando SET ROLE inválido."_s); };
    const qsizetype role = nextSignificant(tokens, 0);
    if (role == tokens.size() || (tokens[role].kind != SqlToken::Kind::Identifier &&
                                  tokens[role].kind != SqlToken::Kind::QuotedIdentifier)) {
        throw invalid();
    }
    QString password = u"NULL"_s;
    const qsizetype identified = nextSignificant(tokens, role + 1);
    if (identified < tokens.size()) {
        const qsizetype by = nextSignificant(tokens, identified + 1);
        if (!tokens[identified].isWord(u"IDENTIFIED") || by == tokens.size() || !tokens[by].isWord(u"BY") ||
            !hasSignificantFrom(tokens, by + 1)) {
            throw invalid();
        }
        password = sqlLiteral(unquoted(sourceText(tokens.sliced(by + 1)).trimmed()));
    }
    return u"SELECT ORA_SET_ROLE("_s + sqlLiteral(unquoted(tokens[role].text)) + u", "_s + password + u')';
}

// One statement without its terminating ';'.
TranslatedStep translateStatement(const Tokens& statement) {
    const qsizetype first = nextSignificant(statement, 0);
    const qsizetype second = nextSignificant(statement, first + 1);
    const bool hasSecond = second < statement.size();
    if (statement[first].isWord(u"SET") && hasSecond && statement[second].isWord(u"ROLE")) {
        return {TranslatedStep::Kind::Sql, translateSetRole(statement.sliced(second + 1)), true};
    }
    if (statement[first].isWord(u"DELETE") && hasSecond && !statement[second].isWord(u"FROM")) {
        return {TranslatedStep::Kind::Sql, translateNames(statement.sliced(0, second)) + u"FROM "_s +
                                               translateNames(statement.sliced(second))};
    }
    return {TranslatedStep::Kind::Sql, translateNames(statement)};
}

// The ')' that closes the '(' at open, or -1.
qsizetype closingParenthesis(const Tokens& tokens, qsizetype open) {
    for (qsizetype i = open + 1; i < tokens.size(); ++i) {
        if (tokens[i].isPunctuation(u")") && tokens[i].depth == tokens[open].depth) return i;
    }
    return -1;
}

// A statement of a block that is only a qualified routine name, with or without an argument list, calls
// that procedure; SQLite runs it as a SELECT of the function of that name.
std::optional<QString> procedureCall(const Tokens& statement) {
    const qsizetype first = nextSignificant(statement, 0);
    if (statement[first].kind != SqlToken::Kind::Identifier) return std::nullopt;
    const DottedName name = dottedNameAt(statement, first);
    if (name.parts.size() < 2) return std::nullopt;
    const qsizetype open = nextSignificant(statement, name.end);
    if (open == statement.size()) return u"SELECT "_s + quotedName(name.parts) + u"()"_s;
    if (!statement[open].isPunctuation(u"(")) return std::nullopt;
    const qsizetype close = closingParenthesis(statement, open);
    if (close < 0 || hasSignificantFrom(statement, close + 1)) return std::nullopt;
    return u"SELECT "_s + quotedName(name.parts) + translateNames(statement.sliced(open, close - open + 1));
}

TranslatedStep translateBlockStatement(const Tokens& statement) {
    const qsizetype first = nextSignificant(statement, 0);
    if (statement[first].isWord(u"COMMIT") && !hasSignificantFrom(statement, first + 1)) {
        return {TranslatedStep::Kind::Commit, {}};
    }
    if (const auto call = procedureCall(statement)) return {TranslatedStep::Kind::Sql, *call};
    TranslatedStep step = translateStatement(statement);
    step.sql = step.sql.trimmed();
    return step;
}

// The statements of a block body, split at the ';' that stand outside parentheses.
QList<Tokens> splitStatements(const Tokens& body) {
    QList<Tokens> statements(1);
    for (const SqlToken& token : body) {
        if (token.isPunctuation(u";") && token.depth == 0) {
            statements.append(Tokens());
        } else {
            statements.last().append(token);
        }
    }
    return statements;
}

TranslatedSql translateBlock(const Tokens& body) {
    TranslatedSql block{true, {}};
    bool ended = false;
    for (const Tokens& statement : splitStatements(body)) {
        const qsizetype first = nextSignificant(statement, 0);
        if (first == statement.size()) continue;
        if (ended || (statement[first].isWord(u"END") && hasSignificantFrom(statement, first + 1))) {
            throw DatabaseError(u"Comando após o END do bloco anônimo."_s);
        }
        if (statement[first].isWord(u"END")) {
            ended = true;
            continue;
        }
        block.steps.append(translateBlockStatement(statement));
    }
    if (!ended) throw DatabaseError(u"Bloco anônimo sem END."_s);
    return block;
}

}  // namespace

TranslatedSql OracleTranslator::translate(const QString& oracleSql) {
    Tokens tokens = SqlTokenizer::tokenize(oracleSql);
    const qsizetype first = nextSignificant(tokens, 0);
    if (first == tokens.size()) return {};
    if (tokens[first].isWord(u"BEGIN")) return translateBlock(tokens.sliced(first + 1));

    for (qsizetype i = first; i < tokens.size(); ++i) {
        if (!tokens[i].isPunctuation(u";") || tokens[i].depth != 0) continue;
        // SQLite would silently run only the first of several statements.
        if (hasSignificantFrom(tokens, i + 1)) {
            throw DatabaseError(kSeveralStatements);
        }
        tokens.removeAt(i);
        break;
    }
    if (!hasSignificantFrom(tokens, 0)) return {};
    return {false, {translateStatement(tokens)}};
}

}  // namespace db
