#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace forms {

// How the filter dialog turns its criteria rows into the WHERE clause of a list's statement. Pure text work:
// the dialog supplies the rows and the kind of each column; the statement is tried on the database by the
// dialog itself.

// One row of the criteria table: connector ("E"/"OU"), field, operator word, first and second value.
struct Criterion {
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

// How a compared value is written: in quotes, as a date conversion, or as a number.
enum class CriterionKind { Text, DateTime, Number };

// Criteria that cannot make a statement: an unknown operator or column, a value that is no number.
struct InvalidCriteria : std::runtime_error {
    InvalidCriteria() : std::runtime_error("Erro no Critério de Seleção!") {}
};

// A value of a date criterion that is no date under dd/mm/yyyy.
struct InvalidDate : std::runtime_error {
    InvalidDate() : std::runtime_error("Data Inválida!") {}
};

// The kind of the column named by a criterion (trimmed); throws InvalidCriteria for a name that is not a
// column of the filtered query.
using ColumnKind = std::function<CriterionKind(const QString& column)>;

// The condition line of a criterion: its connector (none for the first row), two blanks, the column as a
// quoted identifier, the SQL operator and the value part. Throws InvalidCriteria or InvalidDate.
QString conditionLine(const Criterion& criterion, bool first, const ColumnKind& kindOf);

// The value written as a literal of the column's kind. Throws InvalidCriteria or InvalidDate.
QString literal(const QString& value, CriterionKind kind);

// The elements of a "DENTRO" list: separated by commas outside single quotes, trimmed, a quoted element
// unquoted with its doubled quotes read as one.
QStringList listElements(const QString& list);

// The list's statement split for a new filter: `statement` is everything before the WHERE marker (the old
// filter dropped), followed by the WHERE marker, the WHERE line and one condition line per criterion when
// there are criteria; `tail` is everything from the ORDER BY marker on.
struct FilteredStatement {
    QStringList statement;
    QStringList tail;
};
FilteredStatement filteredStatement(const QStringList& sql, const QList<Criterion>& criteria,
                                    const ColumnKind& kindOf);

}  // namespace forms
