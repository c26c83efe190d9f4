/*
 * Replays a screen's import and validation of supply lines on a raw SQLite connection, without the
 * data-access layer. The constructor parses one sample record, converts its values to the forms
 * SQLite stores and prepares every statement once. import and validate then bind that same sample
 * for every line, changing only the key, the header and the identifier. Both go through grouped,
 * which wraps each line in a savepoint and commits at the group-commit interval. Both also call
 * lookups, which runs the plate and employee queries and discards their rows.
 */
#include "RawScreenWork.h"

#include <QElapsedTimer>

#include "fuel_integration/SupplyRecord.h"
#include "platform/db/DayNumber.h"
#include "platform/db/GroupCommit.h"

namespace bench::screen {

namespace {

// A value of the record as the database keeps it: text as UTF-8, a date-time as its day number.
QVariant sqliteValue(const QVariant& value) {
    // Dates become the layer's day number and strings UTF-8 bytes, so bindLine can pick each
    // binding by type; other values pass through unchanged.
    if (value.typeId() == QMetaType::QDateTime) return db::toDayNumber(value.toDateTime());
    if (value.typeId() == QMetaType::QString) return value.toString().toUtf8();
    return value;
}

}  // namespace

RawScreenWork::RawScreenWork(const QString& path, RawDatabase::Setup setup, QStringView sampleRecord)
    : m_db(path, setup) {
    const auto sample = epta::readSupplyRecord(sampleRecord);
    for (const QVariant& value : sample) m_sample.append(sqliteValue(value));
    // Draws the next key from the sequence table in one statement; the RETURNING row gives the new
    // LAST_NUMBER.
    m_nextKey = m_db.prepare(
        "UPDATE \"SYS.SEQUENCES\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY "
        "WHERE SEQUENCE_NAME = 'NUBRA_FRO.SQ_IMPORTACAO_DADOS_EPTA_ITEM' RETURNING LAST_NUMBER");
    m_plate = m_db.prepare(
        "SELECT POSSUI_CENTRO_CUSTO, CODIGO_OBJETO_CUSTO FROM "
        "\"NUBRA_FRO.V_MATERIAL_DE_PARA_EPTA_PLACA\" "
        "WHERE PLACA_SEM_ESPACO = ?1 AND CODIGO_MATERIAL_DE = ?2");
    m_employee = m_db.prepare(
        "SELECT CODIGO_FUNCIONARIO FROM \"NUBRA_RH.V_FUNCIONARIO_ATIVO\" "
        "WHERE CODIGO_FUNCIONARIO = ?1");
    QByteArray columns = "ID_IMPORTACAO_DADOS_EPTA_ITEM, ID_IMPORTACAO_DADOS_EPTA";
    const auto& layout = epta::supplyLayout();
    for (size_t i = 0; i < layout.size(); ++i) {
        // Statement parameters count from 1, after the two keys.
        if (qstrcmp(layout[i].column, "IDENTIFICADOR_CUSTOMIZADO") == 0) m_identifierColumn = int(i) + 3;
        columns += QByteArray(", ") + layout[i].column;
    }
    columns += ", ANO_REQUISICAO, NUMERO_REQUISICAO, MENSAGEM_ERRO";
    QByteArray values;
    QByteArray assignments;
    int n = 0;
    // The n-th column gets parameter n + 1 in both the insert's values and the update's
    // assignments, so one binding serves both statements. The second column, for example, gets
    // "?2" and "ID_IMPORTACAO_DADOS_EPTA = ?2".
    for (const QByteArray& column : columns.split(',')) {
        values += (n ? "," : "") + QByteArray("?") + QByteArray::number(n + 1);
        assignments += (n ? ", " : "") + column.trimmed() + " = ?" + QByteArray::number(n + 1);
        ++n;
    }
    m_insert = m_db.prepare("INSERT INTO \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" (" + columns +
                            ") VALUES (" + values + ")");
    m_update = m_db.prepare("UPDATE \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" SET " + assignments +
                            " WHERE ID_IMPORTACAO_DADOS_EPTA_ITEM = ?1");
    // IMMEDIATE takes the write lock at BEGIN, so a group never waits for it midway.
    m_begin = m_db.prepare("BEGIN IMMEDIATE");
    m_savepoint = m_db.prepare("SAVEPOINT linha");
    m_release = m_db.prepare("RELEASE linha");
    m_commit = m_db.prepare("COMMIT");
}

Throughput RawScreenWork::import(int header, int lines) {
    return grouped(lines, [&](int line) {
        sqlite3_step(m_nextKey);
        // Each line takes a fresh key from the sequence before its insert.
        const sqlite3_int64 key = sqlite3_column_int64(m_nextKey, 0);
        sqlite3_reset(m_nextKey);
        lookups(line);
        bindLine(m_insert, key, header, line);
        m_db.run(m_insert);
    });
}

Throughput RawScreenWork::validate(int header, int lines) {
    // The header's line keys are read before grouped starts its timer, so their reading is left
    // out of the figures.
    sqlite3_stmt* keys = m_db.prepare(
        "SELECT ID_IMPORTACAO_DADOS_EPTA_ITEM FROM \"NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM\" "
        "WHERE ID_IMPORTACAO_DADOS_EPTA = ?1");
    sqlite3_bind_int(keys, 1, header);
    QList<sqlite3_int64> ids;
    while (sqlite3_step(keys) == SQLITE_ROW) ids << sqlite3_column_int64(keys, 0);
    sqlite3_reset(keys);
    return grouped(lines, [&](int line) {
        lookups(line);
        // ids.value gives 0 for a line past the end of the key list.
        bindLine(m_update, ids.value(line), header, line);
        m_db.run(m_update);
    });
}

// Opens a transaction and runs each line between a savepoint and its release. Once
// kDefaultInterval has passed since the last BEGIN, it commits and begins again, and the final
// COMMIT closes the last group. With a 250 ms interval and 1 ms lines, about 250 lines share a
// commit.
Throughput RawScreenWork::grouped(int lines, const std::function<void(int)>& work) {
    TenthTimer timer(lines);
    QElapsedTimer sinceBegin;
    m_db.run(m_begin);
    sinceBegin.start();
    for (int line = 0; line < lines; ++line) {
        m_db.run(m_savepoint);
        work(line);
        m_db.run(m_release);
        // The check comes after the release, so a commit never falls inside a line's savepoint.
        if (sinceBegin.hasExpired(db::GroupCommit::kDefaultInterval.count())) {
            m_db.run(m_commit);
            m_db.run(m_begin);
            sinceBegin.restart();
        }
        timer.stepDone(line);
    }
    m_db.run(m_commit);
    return timer.throughput();
}

void RawScreenWork::lookups(int line) {
    // The lookups use fixed keys, with only the material code alternating between even and odd
    // lines. SQLITE_STATIC suffices because string literals outlive the step.
    sqlite3_bind_text(m_plate, 1, "ABC1D23", -1, SQLITE_STATIC);
    sqlite3_bind_text(m_plate, 2, line % 2 ? "001" : "003", -1, SQLITE_STATIC);
    // The rows are stepped to the end and discarded, so only the cost of the lookup is measured.
    while (sqlite3_step(m_plate) == SQLITE_ROW) {
    }
    sqlite3_reset(m_plate);
    sqlite3_bind_text(m_employee, 1, "701", -1, SQLITE_STATIC);
    while (sqlite3_step(m_employee) == SQLITE_ROW) {
    }
    sqlite3_reset(m_employee);
}

void RawScreenWork::bindLine(sqlite3_stmt* statement, sqlite3_int64 key, int header, int line) {
    sqlite3_bind_int64(statement, 1, key);
    sqlite3_bind_int(statement, 2, header);
    for (int i = 0; i < m_sample.size(); ++i) {
        const QVariant& value = m_sample[i];
        const int column = i + 3;
        // The sample's converted values decide the binding: null, UTF-8 text, 64-bit integer, or a
        // double for anything else.
        if (value.isNull())
            sqlite3_bind_null(statement, column);
        else if (value.typeId() == QMetaType::QByteArray)
            sqlite3_bind_text(statement, column, value.toByteArray().constData(), -1, SQLITE_TRANSIENT);
        else if (value.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(statement, column, value.toLongLong());
        else
            sqlite3_bind_double(statement, column, value.toDouble());
    }
    const QByteArray identifier = QByteArray::number(line + 1).leftJustified(20, ' ');
    sqlite3_bind_text(statement, m_identifierColumn, identifier.constData(), -1, SQLITE_TRANSIENT);
    // The three trailing columns, at parameters sample size + 3 to + 5, have no value in the
    // sample and are bound null.
    for (int column = m_sample.size() + 3; column <= m_sample.size() + 5; ++column)
        sqlite3_bind_null(statement, column);
}

}  // namespace bench::screen
