// The statement of the numbered search dialogs through search, title click and search again, run on an
// in-memory database whose rows hold the words: the statement never fails, and the last search returns
// exactly the rows its word matches as a LIKE pattern (percent signs and underscores typed are wildcards,
// everything else stands for itself). The input is the two words, split at the first byte 0x01.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "framework/search/SearchPredicate.h"
#include "framework/search/SearchStatement.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace {

const QString kTable = QStringLiteral("NUBRA_FRO.PALAVRA");

struct SearchDatabase {
    db::Database database;
    db::Query query;

    SearchDatabase() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.params().setValue(QStringLiteral("SERVER NAME"), QStringLiteral(":memory:"));
        database.params().setValue(QStringLiteral("USER NAME"), QStringLiteral("FUZZ"));
        query.setDatabaseName(QStringLiteral("Data_Base"));
        run({QStringLiteral("CREATE TABLE \"%1\" (ID NUMBER, TEXTO CLOB)").arg(kTable)});
    }

    void run(const QStringList& sql) {
        query.close();
        query.setSql(sql);
        query.execSql();
    }
};

void require(bool holds) {
    if (!holds) std::abort();
}

// Whether "Contendo" with `word` matches `text`: the word's LIKE pattern as a regular expression of its own.
bool containsPattern(const QString& text, const QString& word) {
    QString expression, literal;  // literal text is escaped a run at a time, so no character is split
    for (const QChar c : word) {
        if (c != u'%' && c != u'_') {
            literal += c;
            continue;
        }
        expression +=
            QRegularExpression::escape(literal) + (c == u'%' ? QStringLiteral(".*") : QStringLiteral("."));
        literal.clear();
    }
    expression += QRegularExpression::escape(literal);
    const QRegularExpression pattern(expression, QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(text).hasMatch();
}

QString condition(const QString& word) {
    return forms::search::searchCondition(QStringLiteral("Texto"), word, forms::search::CaseMode::Identical,
                                          QStringLiteral("Contendo"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SearchDatabase base;
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf(u'\x01');
    const QString first = split < 0 ? input : input.left(split);
    const QString second = split < 0 ? QString() : input.mid(split + 1);

    QString firstCondition, secondCondition;
    try {
        firstCondition = condition(first);
        secondCondition = condition(second);
    } catch (const db::DatabaseError&) {
        return 0;  // a word the dialogs refuse before searching
    }
    const QStringList texts{first, second, first + second, QStringLiteral("outra")};
    base.run({QStringLiteral("DELETE FROM \"%1\"").arg(kTable)});
    for (qsizetype id = 0; id < texts.size(); ++id) {
        base.query.close();
        base.query.setSql({QStringLiteral("INSERT INTO \"%1\" VALUES (:ID, :TEXTO)").arg(kTable)});
        base.query.paramByName(QStringLiteral("ID")).setAsInteger(id);
        base.query.paramByName(QStringLiteral("TEXTO")).setAsString(texts[id]);
        base.query.execSql();
    }

    QStringList lines =
        forms::search::searchStatement(QStringLiteral("SELECT ID, TEXTO \"Texto\" FROM \"%1\"").arg(kTable));
    db::Query& query = base.query;
    const auto open = [&] {
        query.close();
        query.setSql(lines);
        query.open();  // an error here escapes: the statement must never fail
    };
    lines = forms::search::withSearchCondition(lines, firstCondition);
    open();
    lines = forms::orderedStatement(lines, QStringLiteral("Texto"));
    open();
    lines = forms::search::withSearchCondition(lines, secondCondition);
    open();

    // The stored text is null when empty, as in the ERP's database, and a null matches no pattern.
    const QString word = second.trimmed();
    qsizetype expected = 0;
    for (const QString& text : texts) expected += !text.isEmpty() && containsPattern(text, word);
    require(query.recordCount() == expected);
    for (int row = 0; row < query.recordCount(); ++row)
        require(containsPattern(texts.at(query.valueAt(row, 0).toInt()), word));
    return 0;
}
