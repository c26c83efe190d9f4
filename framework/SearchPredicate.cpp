/*
 * Builds the WHERE line of a word search. The column is optionally wrapped in Upper or Lower with
 * the word folded to match, and predicado then supplies the comparison.
 */
#include "SearchPredicate.h"

#include "platform/db/SqlTokenizer.h"
#include "platform/db/TypedText.h"

namespace search {

namespace {

QString likeComparison(const QString& pattern) {
    db::checkLikePattern(pattern);
    // The result ends with a space, as the plain comparison in predicado does.
    return QStringLiteral("LIKE ") + sqlStringLiteral(pattern) + u' ';
}

}  // namespace

QString sqlStringLiteral(const QString& value) {
    return db::quoted(value, u'\'');
}

QString predicado(const QString& operador, const QString& valor) {
    // The text is checked as typed, but the comparison uses it trimmed.
    db::checkTypedText(valor);
    const QString value = valor.trimmed();
    // Contendo with " abc " gives LIKE with the pattern %abc%. An operator not named here, such as
    // =, is written as given, followed by the quoted word.
    if (operador == u"Contendo") return likeComparison(u'%' + value + u'%');
    if (operador == u"Iniciado") return likeComparison(value + u'%');
    if (operador == u"Finalizado") return likeComparison(u'%' + value);
    return operador + u' ' + sqlStringLiteral(value) + u' ';
}

QString searchCondition(const QString& field, const QString& word, CaseMode mode, const QString& operador) {
    QString expression = quotedIdentifier(field);
    QString value = word;
    switch (mode) {
        case CaseMode::Upper:
            // Both sides are folded so the comparison ignores case: Upper is applied to the column
            // in SQL, and upperAsciiLetters to the word here.
            expression = QStringLiteral("Upper(%1)").arg(expression);
            value = upperAsciiLetters(word);
            break;
        case CaseMode::Lower:
            expression = QStringLiteral("Lower(%1)").arg(expression);
            value = lowerAsciiLetters(word);
            break;
        case CaseMode::Identical:
            break;
    }
    return QStringLiteral("WHERE ") + expression + u' ' + predicado(operador, value);
}

}  // namespace search
