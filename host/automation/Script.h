#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace automation {

// One line of an automation script: the verb ("click", "expect text", …), its one-word arguments and the
// text that ends the line (which may hold spaces, or be empty).
struct Step {
    int line = 0;
    QString verb;
    QStringList words;
    QString text;

    QString name() const { return words.value(0); }
};

struct ScriptSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a script: one step per line; blank lines and lines starting with # are skipped. Throws
// ScriptSyntaxError naming the line of the first step that is not understood.
std::vector<Step> parseScript(const QString& source);

// A message as a script names it: line breaks written as the two characters \n.
QString scriptText(QString text);

}  // namespace automation
