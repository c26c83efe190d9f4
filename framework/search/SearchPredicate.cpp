/*
 * Writes the SQL condition of a word search. searchCondition wraps the field in the case mode's
 * function and converts the word; predicado chooses either LIKE with wildcards or a plain
 * comparison; sqlStringLiteral quotes the value. searchOperators gives the list the dialogs offer.
 */
#include "SearchPredicate.h"

#include "platform/db/SqlTokenizer.h"
#include "platform/db/TypedText.h"
#include "platform/ui/i18n/AsciiCase.h"

namespace forms::search {

namespace {

QString likeComparison(const QString& pattern) {
    db::checkLikePattern(pattern);
    return QStringLiteral("LIKE ") + sqlStringLiteral(pattern) + u' ';
}

}  // namespace

QStringList searchOperators(QStringView first) {
    QStringList operators;
    for (const LikeOperator& like : kLikeOperators) operators << like.word.toString();
    // Example: with first set to "Contendo", the list Iniciado, Finalizado, Contendo becomes
    // Contendo, Iniciado, Finalizado.
    operators.move(operators.indexOf(first), 0);
    for (const QStringView comparison : kComparisonOperators) operators << comparison.toString();
    return operators;
}

QString sqlStringLiteral(const QString& value) {
    return db::quoted(value, u'\'');
}

QString predicado(const QString& operador, const QString& valor) {
    db::checkTypedText(valor);
    // The value is trimmed after the check, so the LIKE words put their wildcards right against
    // the text: " óleo " with Contendo gives LIKE '%óleo%'.
    const QString value = valor.trimmed();
    for (const LikeOperator& like : kLikeOperators)
        if (operador == like.word)
            return likeComparison(like.before.toString() + value + like.after.toString());
    // Example: ">=" with " 10 " gives >= '10' followed by a blank.
    return operador + u' ' + sqlStringLiteral(value) + u' ';
}

QString searchCondition(const QString& field, const QString& word, CaseMode mode, const QString& operador) {
    QString expression = quotedIdentifier(field);
    QString value = word;
    switch (mode) {
        case CaseMode::Upper:
            expression = QStringLiteral("Upper(%1)").arg(expression);
            // Only a–z change, so "óleo" becomes "óLEO".
            value = ui::upperAscii(word);
            break;
        case CaseMode::Lower:
            expression = QStringLiteral("Lower(%1)").arg(expression);
            value = ui::lowerAscii(word);
            break;
        case CaseMode::Identical:
            break;
    }
    return QStringLiteral("WHERE ") + expression + u' ' + predicado(operador, value);
}

}  // namespace forms::search
