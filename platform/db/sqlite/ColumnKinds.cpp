#include "ColumnKinds.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <span>

#include "../SqlTokenizer.h"
#include "../Utf8.h"
#include "StatementHandle_p.h"

using namespace Qt::Literals::StringLiterals;

namespace db::sqlite {

namespace {

FieldKind kindOfDeclaredType(const QByteArray& declared) {
    const QByteArray type = declared.toUpper();
    if (type.startsWith("DATE") || type.startsWith("TIMESTAMP")) return FieldKind::DateTime;
    if (type.contains("CLOB") || type == "LONG") return FieldKind::LargeText;
    if (type.contains("BLOB") || type.contains("RAW")) return FieldKind::Binary;
    if (type.contains("NUM") || type.contains("INT") || type.contains("REAL") || type.contains("FLOAT") ||
        type.contains("DEC") || type.contains("DOUBLE"))
        return FieldKind::Number;
    return FieldKind::Text;
}

FieldKind kindOfValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return FieldKind::Number;
        case SQLITE_BLOB:
            return FieldKind::Binary;
        default:
            return FieldKind::Text;
    }
}

// What an expression computes as far as the statement tells: a date-time, something else (a number or a
// text), or nothing known (a parameter, NULL, a function that does not say).
enum class Computed { Unknown, DateTime, Other };

// Which arguments make a function's result, for those whose result may be a date-time.
enum class ResultFrom { ItsOwn, FirstKnownArgument, FirstKnownFromSecond, DecodeResults };
struct FunctionResult {
    QStringView name;
    ResultFrom from;
};
constexpr FunctionResult kFunctionResults[] = {
    {u"ORA_SYSDATE", ResultFrom::ItsOwn},        {u"TO_DATE", ResultFrom::ItsOwn},
    {u"TRUNC", ResultFrom::FirstKnownArgument},  {u"ROUND", ResultFrom::FirstKnownArgument},
    {u"NVL", ResultFrom::FirstKnownArgument},    {u"COALESCE", ResultFrom::FirstKnownArgument},
    {u"IFNULL", ResultFrom::FirstKnownArgument}, {u"MIN", ResultFrom::FirstKnownArgument},
    {u"MAX", ResultFrom::FirstKnownArgument},    {u"NVL2", ResultFrom::FirstKnownFromSecond},
    {u"DECODE", ResultFrom::DecodeResults},
};

using Tokens = std::span<const SqlToken>;

Computed firstKnown(const QList<Computed>& kinds) {
    for (Computed kind : kinds)
        if (kind != Computed::Unknown) return kind;
    return Computed::Unknown;
}

// Splits tokens at the commas outside any parentheses of their own.
QList<Tokens> splitAtCommas(Tokens tokens) {
    QList<Tokens> parts;
    if (tokens.empty()) return parts;
    const int depth = tokens.front().depth;
    size_t start = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].depth == depth && tokens[i].isPunctuation(u",")) {
            parts.append(tokens.subspan(start, i - start));
            start = i + 1;
        }
    }
    parts.append(tokens.subspan(start));
    return parts;
}

// Reads one expression of significant tokens with the grammar of the arithmetic: sum := term (('+' | '-')
// term)*, term := factor (('*' | '/' | '%') factor)*, factor := ('+' | '-')* operand. An operand is a
// literal, a parameter, NULL, a (dotted) name, a function call, a parenthesised expression or subquery, or a
// CASE ... END. Names are looked up through `names` (which the first reading of a statement fills).
class ExpressionReader {
public:
    using Names = std::function<Computed(const QString&)>;

    static Computed kindOf(Tokens tokens, const Names& names) {
        ExpressionReader reader(tokens, names);
        const Computed kind = reader.sum();
        return reader.m_failed || reader.m_at != tokens.size() ? Computed::Unknown : kind;
    }

private:
    ExpressionReader(Tokens tokens, const Names& names) : m_tokens(tokens), m_names(names) {}

    const SqlToken* peek() const { return m_at < m_tokens.size() ? &m_tokens[m_at] : nullptr; }
    bool nextIs(QStringView symbol) const { return peek() && peek()->isPunctuation(symbol); }
    Computed fail() {
        m_failed = true;
        return Computed::Unknown;
    }

    Computed sum() {
        Computed kind = term();
        while (!m_failed && (nextIs(u"+") || nextIs(u"-"))) {
            const bool minus = nextIs(u"-");
            ++m_at;
            const Computed right = term();
            if (kind == Computed::DateTime)
                kind = right != Computed::DateTime ? Computed::DateTime : Computed::Other;  // d - d: days
            else if (right == Computed::DateTime)
                kind = minus ? Computed::Other : Computed::DateTime;
            else if (right == Computed::Unknown)
                kind = Computed::Unknown;
        }
        return kind;
    }

    Computed term() {
        Computed kind = factor();
        while (!m_failed && (nextIs(u"*") || nextIs(u"/") || nextIs(u"%"))) {
            ++m_at;
            factor();
            kind = Computed::Other;
        }
        return kind;
    }

    Computed factor() {
        bool signed_ = false;
        while (nextIs(u"+") || nextIs(u"-")) {
            ++m_at;
            signed_ = true;
        }
        const Computed kind = operand();
        return signed_ && kind == Computed::DateTime ? Computed::Other : kind;
    }

    Computed operand() {
        const SqlToken* token = peek();
        if (!token) return fail();
        ++m_at;
        switch (token->kind) {
            case SqlToken::Kind::Number:
            case SqlToken::Kind::StringLiteral:
                return Computed::Other;
            case SqlToken::Kind::Parameter:
                return Computed::Unknown;
            case SqlToken::Kind::Identifier:
            case SqlToken::Kind::QuotedIdentifier:
                if (token->isWord(u"NULL")) return Computed::Unknown;
                if (token->isWord(u"CASE")) return caseResult();
                if (nextIs(u"(")) return call(*token);
                return name(*token);
            default:
                break;
        }
        if (!token->isPunctuation(u"(")) return fail();
        const Tokens inside = group();
        if (!inside.empty() && inside.front().isWord(u"SELECT")) return Computed::Unknown;
        return kindOf(inside, m_names);
    }

    // The tokens up to the ')' that closes the '(' just read; the reader goes past it.
    Tokens group() {
        const int depth = m_tokens[m_at - 1].depth;
        const size_t begin = m_at;
        while (m_at < m_tokens.size() &&
               !(m_tokens[m_at].depth == depth && m_tokens[m_at].isPunctuation(u")")))
            ++m_at;
        if (m_at == m_tokens.size()) {
            fail();
            return {};
        }
        return m_tokens.subspan(begin, m_at++ - begin);
    }

    Computed call(const SqlToken& function) {
        ++m_at;  // the '('
        const Tokens arguments = group();
        const auto known = std::find_if(std::begin(kFunctionResults), std::end(kFunctionResults),
                                        [&](const FunctionResult& f) { return function.isWord(f.name); });
        if (known == std::end(kFunctionResults)) return Computed::Unknown;
        if (known->from == ResultFrom::ItsOwn) return Computed::DateTime;
        QList<Computed> kinds;
        for (Tokens argument : splitAtCommas(arguments)) kinds.append(kindOf(argument, m_names));
        switch (known->from) {
            case ResultFrom::FirstKnownArgument:
                return firstKnown(kinds);
            case ResultFrom::FirstKnownFromSecond:
                return firstKnown(kinds.mid(1));
            case ResultFrom::DecodeResults: {
                // DECODE(x, search, result, ..., [default])
                QList<Computed> results;
                for (qsizetype i = 2; i < kinds.size(); i += 2) results.append(kinds[i]);
                if (kinds.size() > 2 && kinds.size() % 2 == 0) results.append(kinds.last());
                return firstKnown(results);
            }
            case ResultFrom::ItsOwn:
                break;
        }
        return Computed::Unknown;
    }

    // A (dotted) name: a column of a table, looked up as written.
    Computed name(const SqlToken& first) {
        QString written = first.text;
        while (nextIs(u".") && m_at + 1 < m_tokens.size()) {
            written += u'.' + m_tokens[m_at + 1].text;
            m_at += 2;
        }
        return m_names(written);
    }

    // CASE [x] WHEN ... THEN result ... [ELSE result] END: the kind of its first known result.
    Computed caseResult() {
        QList<Computed> results;
        int nested = 0;
        size_t resultStart = 0;
        bool inResult = false;
        const int depth = m_tokens[m_at - 1].depth;
        for (; m_at < m_tokens.size(); ++m_at) {
            const SqlToken& token = m_tokens[m_at];
            if (token.depth != depth) continue;
            if (token.isWord(u"CASE")) ++nested;
            const bool ends = token.isWord(u"END");
            if (nested > 0) {
                if (ends) --nested;
                continue;
            }
            if (inResult && (ends || token.isWord(u"WHEN") || token.isWord(u"ELSE"))) {
                results.append(kindOf(m_tokens.subspan(resultStart, m_at - resultStart), m_names));
                inResult = false;
            }
            if (token.isWord(u"THEN") || token.isWord(u"ELSE")) {
                resultStart = m_at + 1;
                inResult = true;
            }
            if (ends) {
                ++m_at;
                return firstKnown(results);
            }
        }
        return fail();
    }

    Tokens m_tokens;
    const Names& m_names;
    size_t m_at = 0;
    bool m_failed = false;
};

// The items of a statement's select list, and where its FROM begins (-1 without one); no items when the
// statement is no plain SELECT or selects a '*', whose columns no item stands for.
struct SelectList {
    QList<Tokens> items;
    qsizetype fromOffset = -1;
};

SelectList selectListOf(const QList<SqlToken>& tokens) {
    static const QSet<QString> kEnds = {u"FROM"_s,  u"WHERE"_s,     u"GROUP"_s,  u"HAVING"_s, u"ORDER"_s,
                                        u"UNION"_s, u"INTERSECT"_s, u"EXCEPT"_s, u"LIMIT"_s,  u"WINDOW"_s};
    if (tokens.isEmpty() || !tokens.front().isWord(u"SELECT")) return {};
    qsizetype begin = 1;
    if (begin < tokens.size() && (tokens[begin].isWord(u"DISTINCT") || tokens[begin].isWord(u"ALL"))) ++begin;
    qsizetype end = begin;
    while (end < tokens.size() &&
           !(tokens[end].depth == 0 && tokens[end].kind == SqlToken::Kind::Identifier &&
             kEnds.contains(tokens[end].text.toUpper())))
        ++end;
    SelectList list;
    if (end < tokens.size() && tokens[end].isWord(u"FROM")) list.fromOffset = tokens[end].offset;
    list.items = splitAtCommas(Tokens(tokens).subspan(begin, end - begin));
    for (Tokens& item : list.items) {
        if (item.empty() || item.back().isPunctuation(u"*")) return {};
        // A trailing alias: a name after a complete operand, or after AS.
        const auto isName = [](const SqlToken& token) {
            return token.kind == SqlToken::Kind::QuotedIdentifier ||
                   (token.kind == SqlToken::Kind::Identifier && !token.isWord(u"END"));
        };
        if (item.size() >= 2 && isName(item.back())) {
            const SqlToken& before = item[item.size() - 2];
            const bool operand = before.kind != SqlToken::Kind::Punctuation || before.isPunctuation(u")");
            if (operand) item = item.first(item.size() - (before.isWord(u"AS") ? 2 : 1));
        }
    }
    return list;
}

// The declared kinds of names as the statement's FROM reads them: each name added to the select list of
// the same statement, prepared but never run. Empty when SQLite will not have it (a compound select).
QHash<QString, Computed> declaredKindsOf(sqlite3* connection, const QString& sql, qsizetype fromOffset,
                                         const QStringList& names, int columnCount) {
    QHash<QString, Computed> kinds;
    if (names.isEmpty() || fromOffset < 0) return kinds;
    const QByteArray probe =
        utf8Of(sql.left(fromOffset) + u", "_s + names.join(u", ") + u' ' + sql.mid(fromOffset));
    sqlite3_stmt* prepared = nullptr;
    const int status =
        sqlite3_prepare_v2(connection, probe.constData(), int(probe.size()), &prepared, nullptr);
    const StatementHandle owned(prepared);
    if (status != SQLITE_OK || !prepared) return kinds;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const char* declared = sqlite3_column_decltype(prepared, columnCount + int(i));
        if (!declared) continue;
        kinds.insert(names[i], kindOfDeclaredType(declared) == FieldKind::DateTime ? Computed::DateTime
                                                                                   : Computed::Other);
    }
    return kinds;
}

// The kind each column's expression computes, in the statement's order; empty when the select list cannot
// be told.
QList<Computed> computedKinds(sqlite3_stmt* statement, const QString& sql) {
    const QList<SqlToken> significant =
        significantTokens(SqlTokenizer::tokenize(sql));  // the list's items view it
    const SelectList list = selectListOf(significant);
    const int columnCount = sqlite3_column_count(statement);
    if (list.items.size() != columnCount) return {};
    // A first reading collects the names (not the keywords it may take for names in what it cannot read:
    // COUNT(DISTINCT X)); a second knows their kinds.
    QStringList names;
    const ExpressionReader::Names collect = [&names](const QString& name) {
        const QByteArray utf8 = name.toUtf8();
        if (!names.contains(name) && !sqlite3_keyword_check(utf8.constData(), int(utf8.size())))
            names.append(name);
        return Computed::Unknown;
    };
    for (Tokens item : list.items) ExpressionReader::kindOf(item, collect);
    const QHash<QString, Computed> declared =
        declaredKindsOf(sqlite3_db_handle(statement), sql, list.fromOffset, names, columnCount);
    const ExpressionReader::Names lookUp = [&declared](const QString& name) {
        return declared.value(name, Computed::Unknown);
    };
    QList<Computed> kinds;
    for (Tokens item : list.items) kinds.append(ExpressionReader::kindOf(item, lookUp));
    return kinds;
}

}  // namespace

StatementColumns::StatementColumns(sqlite3_stmt* statement, const QString& sql) {
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(count);
    std::optional<QList<Computed>> computed;
    for (int column = 0; column < count; ++column) {
        ColumnInfo info{QString::fromUtf8(sqlite3_column_name(statement, column))};
        if (const char* declared = sqlite3_column_decltype(statement, column)) {
            info.kind = kindOfDeclaredType(declared);
        } else {
            // Read once, and only for a statement with an expression among its columns.
            if (!computed) computed = computedKinds(statement, sql);
            if (computed->value(column) == Computed::DateTime)
                info.kind = FieldKind::DateTime;
            else
                m_toldByValue.append(column);
        }
        m_columns.append(info);
    }
}

QList<ColumnInfo> StatementColumns::ofCurrentRow(sqlite3_stmt* statement) const {
    QList<ColumnInfo> columns = m_columns;
    for (int column : m_toldByValue) columns[column].kind = kindOfValue(statement, column);
    return columns;
}

}  // namespace db::sqlite
