/*
 * Parses scripts line by line into Steps, checked against a fixed grammar table. Each step has a
 * verb (two words for expect), a fixed count of arguments separated by whitespace, an optional
 * check on the last argument, then the rest of the line as text or nothing. The first line that
 * breaks the grammar throws ScriptSyntaxError with its line number.
 */
#include "Script.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace automation {

namespace {

// How each verb is written: its one-word arguments, then whether a text ends the line, and the words an
// argument may take (empty: any word).
struct Grammar {
    const char* verb;
    int words;
    bool text;
    QStringList choices;  // of the last word
};

// Only verbs listed here parse; the runner's action table must hold the same names, or its lookup
// throws.
const std::array<Grammar, 19> kGrammar = {{
    {"click", 1, false, {}},
    {"type", 1, true, {}},
    {"choose", 1, true, {}},
    {"check", 2, false, {QStringLiteral("on"), QStringLiteral("off")}},
    {"key", 2, false, {}},
    {"page", 1, false, {}},
    {"row", 2, false, {}},
    {"cell", 3, true, {}},
    {"answer",
     1,
     false,
     {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("ok"), QStringLiteral("cancel")}},
    {"file", 0, true, {}},
    {"dump", 1, false, {}},
    {"expect message", 0, true, {}},
    {"expect enabled", 1, false, {}},
    {"expect disabled", 1, false, {}},
    {"expect visible", 1, false, {}},
    {"expect hidden", 1, false, {}},
    {"expect text", 1, true, {}},
    {"screenshot", 0, true, {}},
    {"close", 0, false, {}},
}};

// Returns the first word and leaves in rest what follows one whitespace character: "  A  b" gives
// "A", and rest " b", which the next call trims.
QString nextWord(QString& rest) {
    rest = rest.trimmed();
    const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString word = end < 0 ? rest : rest.left(end);
    rest = end < 0 ? QString() : rest.mid(end + 1);
    return word;
}

[[noreturn]] void refuse(int line, const QString& why) {
    throw ScriptSyntaxError(QStringLiteral("line %1: %2").arg(line).arg(why).toStdString());
}

Step parseStep(int line, QString rest) {
    Step step{line, nextWord(rest), {}, {}};
    // A bare "expect" stays "expect" and is refused below as unknown.
    if (step.verb == QLatin1String("expect")) {
        const QString what = nextWord(rest);
        if (!what.isEmpty()) step.verb += QLatin1Char(' ') + what;
    }
    const auto grammar = std::find_if(kGrammar.begin(), kGrammar.end(),
                                      [&](const Grammar& g) { return step.verb == QLatin1String(g.verb); });
    if (grammar == kGrammar.end()) refuse(line, QStringLiteral("unknown step \"%1\"").arg(step.verb));
    for (int i = 0; i < grammar->words; ++i) {
        const QString word = nextWord(rest);
        if (word.isEmpty())
            refuse(line, QStringLiteral("\"%1\" needs %2 word(s)").arg(step.verb).arg(grammar->words));
        step.words << word;
    }
    // For check, "check box maybe" is refused, because the last word must be on or off.
    if (!grammar->choices.isEmpty() && !grammar->choices.contains(step.words.last()))
        refuse(line,
               QStringLiteral("\"%1\" takes %2").arg(step.verb, grammar->choices.join(QLatin1Char('|'))));
    // Verbs without text refuse trailing words, so "click ok now" fails rather than silently
    // dropping "now".
    if (grammar->text)
        step.text = rest.trimmed();
    else if (!rest.trimmed().isEmpty())
        refuse(line, QStringLiteral("unexpected \"%1\" after \"%2\"").arg(rest.trimmed(), step.verb));
    return step;
}

}  // namespace

std::vector<Step> parseScript(const QString& source) {
    std::vector<Step> steps;
    const QStringList lines = source.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // Line numbers are one-based and count the skipped blank and comment lines, so errors
        // point at the source line.
        steps.push_back(parseStep(i + 1, line));
    }
    return steps;
}

QString scriptText(QString text) {
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\\n"));
    return text;
}

}  // namespace automation
