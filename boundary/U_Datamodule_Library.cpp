#include "U_Datamodule_Library.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "LibraryError.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/ui/app/ExceptionHandling.h"

TDataModule_Library* DataModule_Library = nullptr;

namespace {

const QString kSetEmpresa = QStringLiteral("BEGIN NUBRA.PKG_NUBRA.SET_EMPRESA(:empresa); END;");

// The Oracle driver parameters Database1 carries until DBSync replaces them with the host's. No server,
// user or password: a connection and its credentials always come from the host.
db::ParameterList designTimeParameters() {
    return db::ParameterList({
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
    });
}

// The installation's role password. It goes into the text of SET ROLE, so only letters and digits are
// accepted; the errors never repeat it.
QString checkedRolePassword() {
    const QString password = db::rolePassword();
    if (password.isEmpty())
        throw LibraryError(
            QStringLiteral("A senha do papel NUBRA_USER não está configurada nesta instalação."));
    const bool wellFormed = std::all_of(password.cbegin(), password.cend(),
                                        [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    if (!wellFormed)
        throw LibraryError(
            QStringLiteral("A senha do papel NUBRA_USER configurada nesta instalação é inválida: use somente "
                           "letras e dígitos."));
    return password;
}

QString runningProgramFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

double defaultCompany(const db::ParameterList& params) {
    bool isNumber = false;
    const double code = params.value(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&isNumber);
    return isNumber && std::isfinite(code) ? code : 1;
}

}  // namespace

TDataModule_Library::TDataModule_Library(QObject* parent, const QString& hostProgramFolder)
    : QObject(parent),
      m_hostProgramFolder(hostProgramFolder.isEmpty() ? runningProgramFolder() : hostProgramFolder) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main.setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1.setObjectName(QStringLiteral("Database1"));
    Database1.setDatabaseName(boundary::kDataBaseName);
    // The embedded database stands in for the ERP's Oracle one: the driver the component names is the one
    // the library links.
    db::sqlite::registerDriver();
    Database1.setDriverName(QString::fromLatin1(db::sqlite::kEmbeddedOracleName));
    Database1.params() = designTimeParameters();
    Database1.setAfterConnect([this](db::Database& sender) { Database1AfterConnect(sender); });
    DataModuleCreate();
}

void TDataModule_Library::DataModuleCreate() {
    if (m_hostProgramFolder.isEmpty()) return;
    try {
        ui::loadGridTranslation(cxLocalizer, m_hostProgramFolder);
    } catch (const ui::GridLocalizer::FileError&) {
        ui::reportException(std::current_exception());
    }
}

void TDataModule_Library::Database1AfterConnect(db::Database& Sender) {
    const QString password = checkedRolePassword();
    db::Query query;
    query.setDatabaseName(Sender.databaseName());
    // Quoted, so that a password beginning with a digit is still one.
    query.setSql(QStringLiteral("SET ROLE NUBRA_USER IDENTIFIED BY \"") + password + QLatin1Char('"'));
    query.execSql();
    query.setSql(QStringLiteral("BEGIN NUBRA.SET_NLS_PARAMETERS; END;"));
    query.execSql();
    query.setSql(kSetEmpresa);
    query.paramByName(QStringLiteral("empresa")).setAsFloat(defaultCompany(Sender.params()));
    query.execSql();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query query;
    query.setDatabaseName(boundary::kDataBaseName);
    query.setSql(kSetEmpresa);
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execSql();
}
