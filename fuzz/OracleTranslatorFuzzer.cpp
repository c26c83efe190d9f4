// Any text given to the translator either translates or raises the database's error; it never crashes,
// hangs or reads out of bounds. Statements come from the screens and from what users type into filters.
// What holds for every text, written for each database's dialect:
//   - its tokens rebuild it exactly;
//   - its terminated string literals reach the translation unchanged and in their order (nothing typed
//     becomes SQL), SET ROLE aside (its password is the statement's rest), and the empty text aside (it is
//     null in the ERP's dialect, and a dialect may write it NULL);
//   - a plain statement gives one step at most, and each translated step is one statement at most;
//   - its parameters are the translation's: the same names, none added, none lost.
#include <QString>
#include <cstdlib>

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleTranslator.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/postgres/PostgresDialect.h"
#include "platform/db/sqlite/SqliteDialect.h"

namespace {

using Kind = db::SqlToken::Kind;

// The terminated string literals (an even number of quotes); an unterminated one runs to the end of the
// text and is the database's error when the statement runs, whatever follows it in the translation.
QStringList literalsOf(const QList<db::SqlToken>& tokens) {
    QStringList literals;
    for (const db::SqlToken& token : tokens)
        if (token.kind == Kind::StringLiteral && token.text.count(u'\'') % 2 == 0 && token.text != u"''")
            literals << token.text;
    return literals;
}

// `part` appears within `whole` in order, other items allowed between (the translator adds literals of its
// own, such as a sequence's name).
bool isSubsequence(const QStringList& part, const QStringList& whole) {
    qsizetype next = 0;
    for (const QString& item : whole)
        if (next < part.size() && item == part[next]) ++next;
    return next == part.size();
}

bool isOneStatement(const QList<db::SqlToken>& tokens) {
    for (qsizetype index = 0; index < tokens.size(); ++index)
        if (tokens[index].isPunctuation(u";") && tokens[index].depth == 0 &&
            db::nextSignificant(tokens, index + 1) < tokens.size())
            return false;
    return true;
}

void require(bool holds) {
    if (!holds) std::abort();
}

// Parameter names in small letters, each once: the dialects compare them without regard to case.
QStringList parameterSet(QStringList names) {
    for (QString& name : names) name = name.toLower();
    names.removeDuplicates();
    names.sort();
    return names;
}

bool isSetRole(const QList<db::SqlToken>& tokens) {
    const qsizetype first = db::nextSignificant(tokens, 0);
    if (first == tokens.size() || !tokens[first].isWord(u"SET")) return false;
    const qsizetype second = db::nextSignificant(tokens, first + 1);
    return second < tokens.size() && tokens[second].isWord(u"ROLE");
}

void checkTranslation(const QString& sql, const QList<db::SqlToken>& tokens, const db::SqlDialect& dialect) {
    db::TranslatedSql translated;
    try {
        translated = db::OracleTranslator::translate(sql, dialect);
    } catch (const db::DatabaseError&) {
        return;
    }
    require(translated.isBlock || translated.steps.size() <= 1);
    QStringList translatedLiterals;
    QStringList translatedParameters;
    for (const db::TranslatedStep& step : translated.steps) {
        const QList<db::SqlToken> stepTokens = db::SqlTokenizer::tokenize(step.sql);
        require(isOneStatement(stepTokens));
        translatedLiterals += literalsOf(stepTokens);
        // Named in the SQL, or numbered by the dialect and named beside it.
        translatedParameters += step.parameters.isEmpty() ? db::parameterNames(step.sql) : step.parameters;
    }
    if (isSetRole(tokens)) return;
    require(isSubsequence(literalsOf(tokens), translatedLiterals));
    require(parameterSet(db::parameterNames(sql)) == parameterSet(translatedParameters));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<db::SqlToken> tokens = db::SqlTokenizer::tokenize(sql);
    QString rebuilt;
    for (const db::SqlToken& token : tokens) rebuilt += token.text;
    require(rebuilt == sql);

    checkTranslation(sql, tokens, db::sqlite::SqliteDialect());
    checkTranslation(sql, tokens, db::postgres::PostgresDialect());
    return 0;
}
