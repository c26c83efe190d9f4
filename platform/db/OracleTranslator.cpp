#include "OracleTranslator.h"

#include <optional>

#include "DatabaseError.h"
#include "DateLanguage.h"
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

// "name" -> name and 'text' -> text (for quote '\''), with doubled quotes read as one; anything else as
// written.
QString unquoted(const QString& text, QChar quote = u'"') {
    if (text.size() < 2 || !text.startsWith(quote) || !text.endsWith(quote)) return text;
    return text.mid(1, text.size() - 2).replace(QString(2, quote), QString(quote));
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

// What one statement is being written into: its dialect and the parameters it numbers.
struct Writer {
    const SqlDialect& dialect;
    QStringList parameters{};
};

// The tokens' text with every name and parameter written for the database, and the forms it reads
// otherwise rewritten; everything else as written.
QString translateNames(const Tokens& source, Writer& writer) {
    const Tokens tokens = writer.dialect.rewriteExpressions(source);
    QString out;
    for (qsizetype i = 0; i < tokens.size();) {
        if (tokens[i].kind == SqlToken::Kind::Parameter) {
            out += writer.dialect.parameter(tokens[i++].parameterName(), writer.parameters);
            continue;
        }
        const bool startsName =
            tokens[i].kind == SqlToken::Kind::Identifier && !(i > 0 && tokens[i - 1].isPunctuation(u"."));
        if (!startsName) {
            out += tokens[i++].text;
            continue;
        }
        const DottedName name = dottedNameAt(tokens, i);
        const qsizetype next = nextSignificant(tokens, name.end);
        out += writer.dialect.name(name.parts, next < tokens.size() && tokens[next].isPunctuation(u"("));
        i = name.end;
    }
    return out;
}

TranslatedStep sqlStep(QString sql, Writer& writer) {
    return {TranslatedStep::Kind::Sql, std::move(sql), false, writer.parameters};
}

// The tokens after SET ROLE: role [IDENTIFIED BY password], the password being the rest of the statement.
TranslatedStep translateSetRole(const Tokens& tokens, const SqlDialect& dialect) {
    const auto invalid = [] { return DatabaseError(u"Comando SET ROLE inválido."_s); };
    const qsizetype role = nextSignificant(tokens, 0);
    if (role == tokens.size() || (tokens[role].kind != SqlToken::Kind::Identifier &&
                                  tokens[role].kind != SqlToken::Kind::QuotedIdentifier)) {
        throw invalid();
    }
    std::optional<QString> password;
    const qsizetype identified = nextSignificant(tokens, role + 1);
    if (identified < tokens.size()) {
        const qsizetype by = nextSignificant(tokens, identified + 1);
        if (!tokens[identified].isWord(u"IDENTIFIED") || by == tokens.size() || !tokens[by].isWord(u"BY") ||
            !hasSignificantFrom(tokens, by + 1)) {
            throw invalid();
        }
        password = unquoted(sourceText(tokens.sliced(by + 1)).trimmed());
    }
    return dialect.setRole(unquoted(tokens[role].text), password);
}

// The tokens after ALTER SESSION: SET NLS_DATE_LANGUAGE = language, the language as a word, a text or a
// quoted name; nothing for another setting, which goes to the database as written.
std::optional<TranslatedStep> translateSessionSetting(const Tokens& tokens, const SqlDialect& dialect) {
    const Tokens words = significantTokens(tokens);
    if (words.size() < 2 || !words[0].isWord(u"SET") || !words[1].isWord(u"NLS_DATE_LANGUAGE"))
        return std::nullopt;
    const bool oneValue = words.size() == 4 && words[2].isPunctuation(u"=");
    const QString value =
        oneValue ? unquoted(words[3].text, words[3].kind == SqlToken::Kind::StringLiteral ? u'\'' : u'"')
                 : QString();
    const std::optional<DateLanguage> language = dateLanguageNamed(value);
    if (!language) throw DatabaseError(kUnknownDateLanguage);
    return dialect.setDateLanguage(*language);
}

// One statement without its terminating ';'.
TranslatedStep translateStatement(const Tokens& statement, const SqlDialect& dialect) {
    const qsizetype first = nextSignificant(statement, 0);
    const qsizetype second = nextSignificant(statement, first + 1);
    const bool hasSecond = second < statement.size();
    if (statement[first].isWord(u"SET") && hasSecond && statement[second].isWord(u"ROLE")) {
        return translateSetRole(statement.sliced(second + 1), dialect);
    }
    if (statement[first].isWord(u"ALTER") && hasSecond && statement[second].isWord(u"SESSION")) {
        if (auto setting = translateSessionSetting(statement.sliced(second + 1), dialect)) return *setting;
    }
    Writer writer{dialect};
    if (statement[first].isWord(u"DELETE") && hasSecond && !statement[second].isWord(u"FROM")) {
        QString sql = translateNames(statement.sliced(0, second), writer) + u"FROM "_s;
        sql += translateNames(statement.sliced(second), writer);
        return sqlStep(std::move(sql), writer);
    }
    QString sql = translateNames(statement, writer);
    return sqlStep(std::move(sql), writer);
}

// A statement of a block that is only a qualified routine name, with or without an argument list, calls
// that routine.
std::optional<TranslatedStep> procedureCall(const Tokens& statement, const SqlDialect& dialect) {
    const qsizetype first = nextSignificant(statement, 0);
    if (statement[first].kind != SqlToken::Kind::Identifier) return std::nullopt;
    const DottedName name = dottedNameAt(statement, first);
    if (name.parts.size() < 2) return std::nullopt;
    Writer writer{dialect};
    const qsizetype open = nextSignificant(statement, name.end);
    if (open == statement.size()) return sqlStep(dialect.procedureCall(name.parts, {}), writer);
    if (!statement[open].isPunctuation(u"(")) return std::nullopt;
    const qsizetype close = closingParenthesis(statement, open);
    if (close < 0 || hasSignificantFrom(statement, close + 1)) return std::nullopt;
    const QString arguments = translateNames(statement.sliced(open, close - open + 1), writer);
    return sqlStep(dialect.procedureCall(name.parts, arguments), writer);
}

TranslatedStep translateBlockStatement(const Tokens& statement, const SqlDialect& dialect) {
    const qsizetype first = nextSignificant(statement, 0);
    if (statement[first].isWord(u"COMMIT") && !hasSignificantFrom(statement, first + 1)) {
        return {TranslatedStep::Kind::Commit, {}};
    }
    if (auto call = procedureCall(statement, dialect)) return std::move(*call);
    TranslatedStep step = translateStatement(statement, dialect);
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

TranslatedSql translateBlock(const Tokens& body, const SqlDialect& dialect) {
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
        block.steps.append(translateBlockStatement(statement, dialect));
    }
    if (!ended) throw DatabaseError(u"Bloco anônimo sem END."_s);
    return block;
}

// Oracle forms neither database reads and no dialect writes: refused by name, not left to a database's
// error about a column ROWNUM or a syntax error near "+".
void refuseUnsupportedForms(const Tokens& tokens) {
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isWord(u"ROWNUM")) throw DatabaseError(kRownumUnsupported);
        if (!tokens[i].isPunctuation(u"(")) continue;
        const qsizetype plus = nextSignificant(tokens, i + 1);
        if (plus == tokens.size() || !tokens[plus].isPunctuation(u"+")) continue;
        const qsizetype close = nextSignificant(tokens, plus + 1);
        if (close < tokens.size() && tokens[close].isPunctuation(u")"))
            throw DatabaseError(kOuterJoinOperatorUnsupported);
    }
}

}  // namespace

TranslatedSql OracleTranslator::translate(const QString& oracleSql, const SqlDialect& dialect) {
    Tokens tokens = SqlTokenizer::tokenize(oracleSql);
    refuseUnsupportedForms(tokens);
    const qsizetype first = nextSignificant(tokens, 0);
    if (first == tokens.size()) return {};
    if (tokens[first].isWord(u"BEGIN")) return translateBlock(tokens.sliced(first + 1), dialect);

    for (qsizetype i = first; i < tokens.size(); ++i) {
        if (!tokens[i].isPunctuation(u";") || tokens[i].depth != 0) continue;
        // A driver would silently run only the first of several statements.
        if (hasSignificantFrom(tokens, i + 1)) {
            throw DatabaseError(kSeveralStatements);
        }
        tokens.removeAt(i);
        break;
    }
    if (!hasSignificantFrom(tokens, 0)) return {};
    return {false, {translateStatement(tokens, dialect)}};
}

}  // namespace db
