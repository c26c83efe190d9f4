#include "OracleCalls.h"

#include <algorithm>

#include "TokenScan.h"

using namespace Qt::Literals::StringLiterals;

namespace db::postgres {

namespace {

using Tokens = QList<SqlToken>;

bool isEmptyText(const SqlToken& token) {
    return token.kind == SqlToken::Kind::StringLiteral && token.text == u"''";
}

// The only significant token of `tokens`, or null when there are none or several.
const SqlToken* soleToken(const Tokens& tokens) {
    const qsizetype first = nextSignificant(tokens, 0);
    if (first == tokens.size() || nextSignificant(tokens, first + 1) < tokens.size()) return nullptr;
    return &tokens[first];
}

bool isNullLiteral(const Tokens& tokens) {
    const SqlToken* only = soleToken(tokens);
    return only && (only->isWord(u"NULL") || isEmptyText(*only));
}

bool isLiteral(const Tokens& tokens, SqlToken::Kind kind) {
    const SqlToken* only = soleToken(tokens);
    return only && only->kind == kind && !isEmptyText(*only);
}

// An argument without the blanks around it, but for the line break that ends a line comment.
Tokens trimmed(Tokens argument) {
    const auto isBlank = [](const SqlToken& token) { return token.kind == SqlToken::Kind::Whitespace; };
    while (!argument.isEmpty() && isBlank(argument.first())) argument.removeFirst();
    while (!argument.isEmpty() && isBlank(argument.last()) &&
           !(argument.size() > 1 && argument[argument.size() - 2].text.startsWith(u"--")))
        argument.removeLast();
    return argument;
}

// A text literal or NULL, whose type the server takes from the function it is given to.
bool isUntypedLiteral(const Tokens& tokens) {
    return isNullLiteral(tokens) || isLiteral(tokens, SqlToken::Kind::StringLiteral);
}

// A parameter or a text literal, which a comparison with a number would type as an integer.
bool isBoundOrLiteralText(const Tokens& tokens) {
    const SqlToken* only = soleToken(tokens);
    return only && (only->kind == SqlToken::Kind::Parameter || only->kind == SqlToken::Kind::StringLiteral);
}

// A text literal that is no number: the format of ROUND(date, 'MM') and TRUNC(date, 'MM').
bool isDateFormatLiteral(const Tokens& tokens) {
    const SqlToken* only = soleToken(tokens);
    if (!only || only->kind != SqlToken::Kind::StringLiteral || isEmptyText(*only)) return false;
    bool number = false;
    only->text.mid(1, only->text.size() - 2).trimmed().toDouble(&number);
    return !number;
}

// The arguments between the '(' at `open` and its ')' at `close`, split at their own commas.
QList<Tokens> argumentsOf(const Tokens& tokens, qsizetype open, qsizetype close) {
    QList<Tokens> arguments(1);
    for (qsizetype i = open + 1; i < close; ++i) {
        if (tokens[i].isPunctuation(u",") && tokens[i].depth == tokens[open].depth + 1) {
            arguments.append(Tokens());
        } else {
            arguments.last().append(tokens[i]);
        }
    }
    std::transform(arguments.begin(), arguments.end(), arguments.begin(), trimmed);
    return arguments;
}

// The calls the schema oracle_answers answers by a function of the same name: TO_CHAR; TO_DATE and
// TO_NUMBER with a mask; ROUND and TRUNC of a date to a format.
bool isAnsweredOnTheServer(const SqlToken& name, const QList<Tokens>& arguments) {
    const qsizetype count = arguments.size();
    return (name.isWord(u"TO_CHAR") && count <= 3) ||
           (name.isWord(u"TO_DATE") && (count == 2 || count == 3)) ||
           (name.isWord(u"TO_NUMBER") && count == 2) ||
           (scan::isOneOf(name, {u"ROUND", u"TRUNC"}) && count == 2 && isDateFormatLiteral(arguments[1]));
}

class Rewriter {
public:
    // The tokens' text with every form rewritten; `changed` tells whether any was.
    QString text(const Tokens& tokens) {
        QString out;
        for (qsizetype i = 0; i < tokens.size();) {
            if (isEmptyText(tokens[i])) {
                // Blanks where the word would join what stands beside it (:'' is no parameter, ''X no name).
                const QString null = u"NULL"_s;
                if (!out.isEmpty() && readsAsOne(out.back(), null.front())) out += u' ';
                out += null;
                if (i + 1 < tokens.size() && readsAsOne(null.back(), tokens[i + 1].text.front())) out += u' ';
                changed = true;
                ++i;
                continue;
            }
            const qsizetype next = call(tokens, i, out);
            if (next > i) {
                changed = true;
                i = next;
            } else {
                out += tokens[i++].text;
            }
        }
        return out;
    }

    bool changed = false;

private:
    // A built-in call starting at `at`, written to `out`: the index after it, or `at` when there is none.
    qsizetype call(const Tokens& tokens, qsizetype at, QString& out) {
        const SqlToken& name = tokens[at];
        if (name.kind != SqlToken::Kind::Identifier || (at > 0 && tokens[at - 1].isPunctuation(u".")))
            return at;
        const qsizetype open = nextSignificant(tokens, at + 1);
        if (open == tokens.size() || !tokens[open].isPunctuation(u"(")) return at;
        if (name.isWord(u"NVL")) {
            out += u"COALESCE"_s;
            return at + 1;
        }
        const qsizetype close = closingParenthesis(tokens, open);
        if (close < 0) return at;
        const QList<Tokens> arguments = argumentsOf(tokens, open, close);
        if (isAnsweredOnTheServer(name, arguments)) {
            out += kAnswersSchema + u'.' + name.text.toLower() + u'(' + argumentList(arguments) + u')';
        } else if (scan::isOneOf(name, {u"ROUND", u"TRUNC"}) && isUntypedLiteral(arguments[0])) {
            QList<Tokens> rest = arguments.sliced(1);
            out += name.text + u"(CAST("_s + text(arguments[0]) + u" AS NUMERIC)"_s +
                   (rest.isEmpty() ? QString() : u", "_s + argumentList(rest)) + u')';
        } else if (name.isWord(u"REPLACE") && (arguments.size() == 2 || arguments.size() == 3)) {
            out += replace(arguments);
        } else if (name.isWord(u"CONCAT") && arguments.size() == 2) {
            out += u'(' + operand(arguments[0]) + u" || "_s + operand(arguments[1]) + u')';
        } else if (name.isWord(u"DECODE") && arguments.size() >= 3) {
            out += decode(arguments);
        } else if (scan::isOneOf(name, {u"UPPER", u"LOWER"}) && arguments.size() == 1 &&
                   !isLiteral(arguments[0], SqlToken::Kind::StringLiteral)) {
            out += name.text + u'(' + kAnswersSchema + u".to_char("_s + text(arguments[0]) + u"))"_s;
        } else {
            return at;
        }
        return close + 1;
    }

    // An argument as an operand of an operator, or where it stands outside the call's parentheses: grouped
    // unless it is one token, so what it holds (a ';' among them) stays at the depth it had.
    QString operand(const Tokens& argument) {
        const QString written = text(argument);
        return soleToken(argument) ? written : u'(' + written + u')';
    }

    QString argumentList(const QList<Tokens>& arguments) {
        QStringList written;
        for (const Tokens& argument : arguments) written.append(text(argument));
        return written.join(u", "_s);
    }

    // REPLACE of a text literal by a literal or by nothing stays the server's own (an index on the
    // expression still serves it); any other is Oracle's, which tells a null search or replacement.
    QString replace(const QList<Tokens>& arguments) {
        const bool removesLiteral = arguments.size() == 2 || isNullLiteral(arguments[2]);
        const QString source = text(arguments[0]);
        const QString search = text(arguments[1]);
        if (isLiteral(arguments[1], SqlToken::Kind::StringLiteral) &&
            (removesLiteral || isLiteral(arguments[2], SqlToken::Kind::StringLiteral))) {
            return u"REPLACE("_s + source + u", "_s + search + u", "_s +
                   (removesLiteral ? u"''"_s : text(arguments[2])) + u')';
        }
        return kAnswersSchema + u".replace("_s + source + u", "_s + search + u", "_s +
               (arguments.size() == 2 ? u"NULL"_s : text(arguments[2])) + u')';
    }

    QString decode(const QList<Tokens>& arguments) {
        const Tokens& expression = arguments[0];
        const Tokens& firstSearch = arguments[1];
        QString compared = operand(expression);
        if (isLiteral(firstSearch, SqlToken::Kind::StringLiteral) &&
            !isLiteral(expression, SqlToken::Kind::StringLiteral))
            compared = u"CAST("_s + text(expression) + u" AS TEXT)"_s;
        else if (isLiteral(firstSearch, SqlToken::Kind::Number) && isBoundOrLiteralText(expression))
            compared = u"CAST("_s + text(expression) + u" AS NUMERIC)"_s;
        QString out = u"CASE"_s;
        qsizetype pair = 1;
        for (; pair + 1 < arguments.size(); pair += 2) {
            const Tokens& search = arguments[pair];
            QString condition;
            if (isNullLiteral(search))
                condition = compared + u" IS NULL"_s;
            else if (isLiteral(search, SqlToken::Kind::StringLiteral) ||
                     isLiteral(search, SqlToken::Kind::Number))
                condition = compared + u" = "_s + text(search);
            else  // a value that may be null matches a null expression, as Oracle's DECODE does
                condition = compared + u" IS NOT DISTINCT FROM "_s + operand(search);
            out += u" WHEN "_s + condition + u" THEN "_s + operand(arguments[pair + 1]);
        }
        if (pair < arguments.size()) out += u" ELSE "_s + operand(arguments[pair]);
        return out + u" END"_s;
    }
};

}  // namespace

Tokens rewriteOracleCalls(const Tokens& tokens) {
    const bool rewritable = std::any_of(tokens.begin(), tokens.end(), [](const SqlToken& t) {
        return isEmptyText(t) ||
               scan::isOneOf(t, {u"NVL", u"TO_CHAR", u"TO_DATE", u"TO_NUMBER", u"CONCAT", u"DECODE",
                                 u"REPLACE", u"ROUND", u"TRUNC", u"UPPER", u"LOWER"});
    });
    if (!rewritable) return tokens;
    Rewriter rewriter;
    const QString out = rewriter.text(tokens);
    return rewriter.changed ? SqlTokenizer::tokenize(out) : tokens;
}

}  // namespace db::postgres
