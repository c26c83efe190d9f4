#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "framework/forms/QueryMarkers.h"

// The condition of a word search of the search dialogs, written as SQL text. The typed word reaches the
// statement only as a string literal with every single quote doubled, so no typed text ever leaves its
// literal. In the LIKE comparisons the word's own percent signs and underscores are wildcards, as the user
// types them ("S_0" finds S10 and S500); a backslash is an ordinary character.

namespace forms::search {

// How the word and the field are compared.
enum class CaseMode {
    Upper,     // the word in capitals (a–z only) against Upper of the field
    Lower,     // the word in small letters (A–Z only) against Lower of the field
    Identical  // the word as typed against the field as stored
};

// An operator word that compares by LIKE: the pattern is `before`, the word, `after`.
struct LikeOperator {
    QStringView word;
    QStringView before;
    QStringView after;
};
inline constexpr LikeOperator kLikeOperators[] = {
    {u"Iniciado", u"", u"%"},
    {u"Finalizado", u"%", u""},
    {u"Contendo", u"%", u"%"},
};
// The comparisons, written into the condition as they are.
inline constexpr QStringView kComparisonOperators[] = {u"=", u"<", u"<=", u">", u">=", u"<>"};

// The operators a numbered search dialog offers: the LIKE words in the order above with `first` moved to
// the front, then the comparisons.
QStringList searchOperators(QStringView first = kLikeOperators[0].word);

// `value` as an SQL string literal: in single quotes, each single quote inside doubled.
QString sqlStringLiteral(const QString& value);

// The comparison part of a search condition, ending with a blank. The value is trimmed first. "Contendo",
// "Iniciado" and "Finalizado" give LIKE with the dialog's percent signs around the value; any other
// operator ("=", "<", "<=", ">", ">=", "<>") is written as it is, followed by the literal.
//   predicado("Iniciado", "D'ÁGUA")  ->  LIKE 'D''ÁGUA%'
QString predicado(const QString& operador, const QString& valor);

// The line the word search puts after the WHERE marker: WHERE, the field expression of the case mode, and
// the comparison of `operador` with the word converted by the case mode.
//   WHERE Upper("Descrição") LIKE '%ÓLEO%'
QString searchCondition(const QString& field, const QString& word, CaseMode mode, const QString& operador);

}  // namespace forms::search
