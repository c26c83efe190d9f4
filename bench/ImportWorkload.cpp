/*
 * Generates the import benchmark's data and statements. Each line is built from its number alone.
 * Every statement that names the line's columns is derived from kLineColumns, so a column added
 * there changes the insert, the stored-lines query and the values together. Statements are written
 * once with named parameters in the ERP's dialect; forSqlite and forServer rewrite them into
 * numbered placeholders, and forSqlite also quotes the schema-qualified names.
 */
#include "ImportWorkload.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace bench::import {

// Parts follow kLineColumns order, which is also the order of Line::values.
QString joined(const std::function<QString(const Column&)>& part) {
    QStringList parts;
    for (const Column& column : kLineColumns) parts << part(column);
    return parts.join(QStringLiteral(", "));
}

QString columnNames() {
    return joined([](const Column& c) { return QString::fromLatin1(c.name); });
}

Line lineAt(int number) {
    Line line;
    line.plate = QStringLiteral("PL%1").arg(number % kPlates, 5, 10, QLatin1Char('0'));
    line.registration = QStringLiteral("M%1").arg(number % kEmployees, 6, 10, QLatin1Char('0'));
    // Dates as the supply-file reader gives them, without a time zone: a local date-time would cost a look at
    // the system's zone file per line, in every path alike, and hide the work being measured.
    const QDateTime filled(QDate(2026, 1, 1).addDays(number % 365), QTime(number % 24, number % 60), Qt::UTC);
    const double quantity = 20 + number % 400 / 10.0;
    // One value per kLineColumns entry, in the same order. The four lookup columns (indexes 15 to
    // 18) and MENSAGEM stay null for the lookups and the message update to fill. IMPORTACAO is 7
    // on every line.
    line.values = {number + 1,
                   7,
                   number + 1,
                   line.plate,
                   filled,
                   filled.time().toString(QStringLiteral("hh:mm")),
                   QStringLiteral("POSTO DA ESTRADA %1").arg(number % 97),
                   QStringLiteral("12345678000199"),
                   QStringLiteral("DIESEL S10"),
                   quantity,
                   5.89,
                   quantity * 5.89,
                   100000 + number,
                   line.registration,
                   QStringLiteral("MOTORISTA %1").arg(number % kEmployees),
                   QVariant(),
                   QVariant(),
                   QVariant(),
                   QVariant(),
                   QStringLiteral("P"),
                   QDateTime(QDate(2026, 12, 16), QTime(8, 0), Qt::UTC),
                   QVariant()};
    return line;
}

QString messageOf(bool vehicleFound, bool employeeFound) {
    // A missing vehicle takes precedence, so a line with neither vehicle nor driver gets the plate
    // message.
    if (!vehicleFound) return QStringLiteral("Placa não cadastrada");
    return employeeFound ? QStringLiteral("Linha conferida") : QStringLiteral("Motorista não cadastrado");
}

const QString kPlateView = QStringLiteral(
    "SELECT CODIGO_VEICULO, DESCRICAO, CODIGO_CENTRO_CUSTO, CODIGO_PRODUTO FROM NUBRA_FRO.V_PLACA_EPTA WHERE "
    "PLACA = :PLACA");
const QString kAllPlates = QStringLiteral(
    "SELECT PLACA, CODIGO_VEICULO, CODIGO_CENTRO_CUSTO, CODIGO_PRODUTO FROM NUBRA_FRO.V_PLACA_EPTA");
const QString kAllEmployees =
    QStringLiteral("SELECT MATRICULA, CODIGO_FUNCIONARIO FROM NUBRA_RH.FUNCIONARIO");
const QString kEmployee =
    QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME FROM NUBRA_RH.FUNCIONARIO WHERE MATRICULA = :MATRICULA");
const QString kMessage = QStringLiteral(
    "UPDATE NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM SET MENSAGEM = :MENSAGEM, SITUACAO = :SITUACAO WHERE ID = "
    ":ID");

// Selects one import's lines by the IMPORTACAO parameter, with every column in kLineColumns order.
QString storedLinesSql() {
    return QStringLiteral(
               "SELECT %1 FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM WHERE IMPORTACAO = :IMPORTACAO")
        .arg(columnNames());
}

QString insertSql() {
    // Each column's parameter carries the column's own name, so fields and parameters match by
    // name.
    return QStringLiteral("INSERT INTO NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM (%1) VALUES (%2)")
        .arg(columnNames(),
             joined([](const Column& c) { return QLatin1Char(':') + QString::fromLatin1(c.name); }));
}

namespace {

QByteArray numbered(QString sql, QChar mark) {
    // Replaces each :NAME with the mark and a running number, searching again from where the
    // replacement began. Repeated names get distinct numbers: :A, :B, :A become ?1, ?2, ?3, so a
    // raw client binds once per appearance.
    static const QRegularExpression parameter(QStringLiteral(":[A-Z_]+"));
    int number = 0;
    for (QRegularExpressionMatch match = parameter.match(sql); match.hasMatch();
         match = parameter.match(sql, match.capturedStart()))
        sql.replace(match.capturedStart(), match.capturedLength(), mark + QString::number(++number));
    return sql.toUtf8();
}

}  // namespace

QString withQuotedNames(const QString& sql) {
    // Wraps NUBRA_X.NAME in double quotes so SQLite reads it as one table name containing a dot,
    // e.g. NUBRA_FRO.VEICULO becomes "NUBRA_FRO.VEICULO".
    static const QRegularExpression name(QStringLiteral("\\b(NUBRA_[A-Z]+\\.[A-Z_]+)"));
    return QString(sql).replace(name, QStringLiteral("\"\\1\""));
}

QByteArray forSqlite(const QString& sql) {
    return numbered(withQuotedNames(sql), QLatin1Char('?'));
}

// Names stay unquoted for the server, which has the schemas.
QByteArray forServer(const QString& sql) {
    return numbered(sql, QLatin1Char('$'));
}

}  // namespace bench::import
