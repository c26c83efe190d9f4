/*
 * Opens the host's handle through the shared engine, either on a server named by a connection URI
 * or on an embedded database file, and closes it when destroyed. Every other method looks up the
 * live connection by m_handle and runs one or more statements on it. setCompany and
 * setDateLanguage change session state, writeSessionRows rewrites the session table, and
 * integrationCounts reads four totals in one query. The constructor either leaves an open handle
 * or throws, so the other methods only ever see a handle that was opened.
 */
#include "HostConnection.h"

#include <QFileInfo>

#include "erp_database/DemoDatabaseSetup.h"
#include "erp_database/Routines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DateLanguage.h"
#include "platform/db/Driver.h"
#include "platform/db/postgres/PostgresDriver.h"
#include "platform/db/sqlite/SqliteDriver.h"

HostConnection::HostConnection(const QString& path, const QString& user, MissingDatabase whenMissing,
                               QTextStream& out) {
    // A URI returns early. Routines are not installed, no demo is created, and `user` is not
    // passed, because the URI names its own user.
    if (db::postgres::isConnectionUri(path)) {
        db::postgres::registerDriver();
        m_handle =
            db::Engine::instance().openHandle(QString::fromLatin1(db::postgres::kDriverName),
                                              db::ParameterList({QStringLiteral("SERVER NAME=") + path}));
        return;
    }
    // Only on the embedded path, and before the demo setup and before the handle opens.
    erp::installRoutines();
    // An existing file is opened as it is; only a missing one is refused or created.
    if (!QFileInfo::exists(path)) {
        if (whenMissing == MissingDatabase::Refuse)
            throw db::DatabaseError(QStringLiteral("O arquivo \"%1\" não existe. Para criar nele um banco de "
                                                   "demonstração: nubra-create-demo-db \"%1\"")
                                        .arg(path),
                                    db::ErrorKind::CannotOpen);
        erp::setUpDemoDatabase(path, out);
    }
    db::sqlite::registerDriver();
    m_handle = db::Engine::instance().openHandle(
        QString::fromLatin1(db::sqlite::kEmbeddedOracleName),
        db::ParameterList({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=") + user}));
}

HostConnection::~HostConnection() {
    db::Engine::instance().closeHandle(m_handle);
}

void HostConnection::setCompany(int company) {
    // An anonymous block calls the package procedure, with the company bound as a number.
    db::Engine::instance().connection(m_handle).execute(
        QStringLiteral("BEGIN NUBRA.PKG_NUBRA.SET_EMPRESA(:empresa); END;"),
        {{QStringLiteral("empresa"), company, db::ParamType::Number}});
}

void HostConnection::setDateLanguage(int language) {
    // The workstation's languages in their order: 1 Portuguese, 2 Spanish, 3 English.
    constexpr db::DateLanguage kDateLanguages[] = {db::DateLanguage::BrazilianPortuguese,
                                                   db::DateLanguage::Spanish, db::DateLanguage::American};
    // Out-of-range values fall back to Portuguese. For example, 2 gives kDateLanguages[1],
    // Spanish, while 0 or 4 give Portuguese.
    const db::DateLanguage dateLanguage =
        language >= 1 && language <= 3 ? kDateLanguages[language - 1] : db::DateLanguage::BrazilianPortuguese;
    // The language name is placed into the statement text inside quotes, not bound as a parameter.
    db::Engine::instance().connection(m_handle).execute(
        QStringLiteral("ALTER SESSION SET NLS_DATE_LANGUAGE = '%1'").arg(db::dateLanguageName(dateLanguage)),
        {});
}

void HostConnection::writeSessionRows(const QStringList& parameters) {
    db::DriverConnection& connection = db::Engine::instance().connection(m_handle);
    // Deleting first makes the rows replace the previous set instead of adding to it.
    connection.execute(QStringLiteral("DELETE FROM nubra.nubra_session"), {});
    for (qsizetype order = 0; order < parameters.size(); ++order) {
        const QString& line = parameters[order];
        // Splits at the first '=', so "A=B=C" gives key "A" and value "B=C". With no '=', equals
        // is -1, and left(-1) and mid(0) both give the whole line as key and value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // n_value holds the 1-based position of the line in `parameters`.
        connection.execute(
            QStringLiteral(
                "INSERT INTO nubra.nubra_session (name, c_value, n_value) VALUES (:name, :valor, :ordem)"),
            {{QStringLiteral("name"), QStringLiteral("*BDE*") + line.left(equals), db::ParamType::Text},
             {QStringLiteral("valor"), line.mid(equals + 1), db::ParamType::Text},
             {QStringLiteral("ordem"), order + 1, db::ParamType::Number}});
    }
}

HostConnection::IntegrationCounts HostConnection::integrationCounts() const {
    // Four scalar subqueries from DUAL return a single row.
    const db::ResultSet counts = db::Engine::instance().connection(m_handle).execute(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA), "
                       "(SELECT COUNT(*) FROM NUBRA_FRO.IMPORTACAO_DADOS_EPTA_ITEM), "
                       "(SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO), "
                       "(SELECT COUNT(*) FROM NUBRA_MAT.REQUISICAO WHERE DATA_CANCELAMENTO IS NOT NULL) "
                       "FROM DUAL"),
        {});
    const db::RowValues& row = counts.rows.first();
    // Columns are read in the order of the select list: imports, lines, requisitions, cancelled.
    return {row.at(0).toLongLong(), row.at(1).toLongLong(), row.at(2).toLongLong(), row.at(3).toLongLong()};
}
