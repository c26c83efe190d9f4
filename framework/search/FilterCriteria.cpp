/*
 * Turns the filter dialog's criteria rows into SQL text. operators() maps each operator word to an
 * SQL operator and a shape for the value part. valuePart builds that part from one or two values
 * through literal, which quotes text, wraps dates in TO_DATE and passes only values shaped like
 * numbers. conditionLine joins the connector, the quoted column, the operator and the value part.
 * filteredStatement cuts the statement at the ORDER BY and WHERE markers, drops the old filter,
 * and appends the WHERE marker, a WHERE line and one condition line per criterion.
 */
#include "FilterCriteria.h"

#include <QRegularExpression>
#include <map>

#include "framework/forms/QueryMarkers.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/ui/data/TextInput.h"

namespace forms {

namespace {

// The SQL operator of each operator word and how its value part is made.
enum class ValuePart { None, Single, List, Range, StartsWith, EndsWith, Contains };

// An operator word's SQL text and the shape of the value that follows it.
struct Operator {
    const char* sql;
    ValuePart value;
};

const std::map<QString, Operator>& operators() {
    // Built once, on the first call. Keys are compared exactly, after the caller trims them, so a
    // lower-case "iniciado" is unknown and leads to InvalidCriteria.
    static const std::map<QString, Operator> kOperators = {
        {QStringLiteral("CONTENDO"), {"LIKE", ValuePart::Contains}},
        {QStringLiteral("DENTRO"), {"IN", ValuePart::List}},
        {QStringLiteral("DIFERENTE"), {"<>", ValuePart::Single}},
        {QStringLiteral("ENTRE"), {"BETWEEN", ValuePart::Range}},
        {QStringLiteral("FINALIZADO"), {"LIKE", ValuePart::EndsWith}},
        {QStringLiteral("IGUAL"), {"=", ValuePart::Single}},
        {QStringLiteral("INICIADO"), {"LIKE", ValuePart::StartsWith}},
        {QStringLiteral("MAIOR"), {">", ValuePart::Single}},
        {QStringLiteral("MAIOR IGUAL"), {">=", ValuePart::Single}},
        {QStringLiteral("MENOR"), {"<", ValuePart::Single}},
        {QStringLiteral("MENOR IGUAL"), {"<=", ValuePart::Single}},
        {QStringLiteral("NULO"), {"IS NULL", ValuePart::None}},
    };
    return kOperators;
}

QString quotedText(const QString& text) {
    return db::quoted(text, u'\'');
}

// v2 is read only by ENTRE. The LIKE shapes add their wildcards before literal runs, so "INICIADO"
// with "12" on a Number column passes "12%" to the number check and throws InvalidCriteria.
QString valuePart(const Operator& op, const QString& v1, const QString& v2, CriterionKind kind) {
    const QChar percent(u'%');
    switch (op.value) {
        case ValuePart::None:
            return {};
        case ValuePart::Single:
            return literal(v1, kind);
        case ValuePart::Range:
            return literal(v1, kind) + QLatin1String(" AND ") + literal(v2, kind);
        case ValuePart::StartsWith:
            return literal(v1 + percent, kind);
        case ValuePart::EndsWith:
            return literal(percent + v1, kind);
        case ValuePart::Contains:
            return literal(percent + v1 + percent, kind);
        case ValuePart::List:
            break;
    }
    // For DENTRO, each list element becomes a literal of the column's kind. For example, "1, 2,3"
    // on a Number column gives "(1,2,3)".
    QStringList literals;
    for (const QString& element : listElements(v1)) literals << literal(element, kind);
    return QLatin1Char('(') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

QString literal(const QString& value, CriterionKind kind) {
    switch (kind) {
        case CriterionKind::Text:
            return quotedText(value);
        case CriterionKind::DateTime: {
            const QDate date = ui::readDate(value);
            // A value that readDate cannot read as a date throws InvalidDate before any SQL is
            // made.
            if (!date.isValid()) throw InvalidDate();
            return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')")
                .arg(date.toString(QStringLiteral("dd/MM/yyyy")));
        }
        case CriterionKind::Number:
            break;
    }
    // The pattern accepts forms such as "12", "-3.5", ".5" and "1e3", and rejects "1,5" and the
    // empty string.
    static const QRegularExpression kNumber(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!kNumber.match(value).hasMatch()) throw InvalidCriteria();
    // A number that passes the check is written without quotes, exactly as typed.
    return value;
}

QStringList listElements(const QString& list) {
    QStringList elements;
    QString element;
    bool quoted = false;
    // Each quote flips the quoted state, so a doubled quote inside a quoted element flips it twice
    // and leaves it unchanged. For example, "'A,B', 'O''BRIEN', 3" splits into "'A,B'", "
    // 'O''BRIEN'" and " 3".
    for (const QChar c : list) {
        if (c == u'\'') quoted = !quoted;
        if (c == u',' && !quoted) {
            elements << element;
            element.clear();
        } else {
            element += c;
        }
    }
    // The text after the last comma is always added, so an empty list yields one empty element and
    // a trailing comma yields an empty last element.
    elements << element;
    for (QString& each : elements) {
        each = each.trimmed();
        // The size of at least 2 keeps a lone quote as it is. "'O''BRIEN'" becomes "O'BRIEN".
        if (each.size() >= 2 && each.startsWith(u'\'') && each.endsWith(u'\''))
            each = each.mid(1, each.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    }
    return elements;
}

QString conditionLine(const Criterion& criterion, bool first, const ColumnKind& kindOf) {
    const auto op = operators().find(criterion.operador.trimmed());
    // An operator word not in the map, after trimming, makes the whole criterion invalid.
    if (op == operators().end()) throw InvalidCriteria();
    const QString column = criterion.campo.trimmed();
    // kindOf throws InvalidCriteria for a name that is not a column, so an unknown field fails
    // before any text is built.
    const CriterionKind kind = kindOf(column);
    // Only "OU" gives OR. "E", an empty connector or any other word gives AND, and the first row
    // gets no connector.
    const QString connector =
        first ? QString()
              : (criterion.conector.trimmed() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                     : QStringLiteral("AND"));
    const QString value = valuePart(op->second, criterion.valor1.trimmed(), criterion.valor2.trimmed(), kind);
    // For a row after the first with "OU", "NOME", "CONTENDO" and "ABC" on a Text column, the line
    // is "OR", two blanks, the quoted NOME, " LIKE " and the literal of "%ABC%". A first row
    // starts with the two blanks.
    return connector + QLatin1String("  ") + quotedIdentifier(column) + QLatin1Char(' ') +
           QLatin1String(op->second.sql) + QLatin1Char(' ') + value;
}

FilteredStatement filteredStatement(const QStringList& sql, const QList<Criterion>& criteria,
                                    const ColumnKind& kindOf) {
    FilteredStatement result{statementLines(sql), {}};
    QStringList& lines = result.statement;
    // A marker counts only when markerLine returns more than 0. The tail keeps the ORDER BY marker
    // line and everything after it.
    if (const int order = markerLine(lines, kOrderByMarker); order > 0) {
        result.tail = lines.mid(order);
        lines = lines.first(order);
    }
    // Everything from the WHERE marker on, which is the old filter, is dropped. This happens after
    // the order part has been cut off.
    if (const int where = markerLine(lines, kWhereMarker); where > 0) lines = lines.first(where);
    for (qsizetype row = 0; row < criteria.size(); ++row) {
        // The WHERE marker and the "WHERE " line are added only when there is at least one
        // criterion. With no criteria the statement is returned unfiltered.
        if (row == 0) lines << kWhereMarker << QStringLiteral("WHERE ");
        lines << conditionLine(criteria[row], row == 0, kindOf);
    }
    return result;
}

}  // namespace forms
