// The shared routines that read or write the database.

#include <QRegularExpression>

#include "LibraryError.h"
#include "SharedRoutines.h"
#include "U_Datamodule_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/AsciiCase.h"

namespace {

// A query of the routine's own on the library's database; leaving the routine closes and frees it.
class TemporaryQuery : public db::Query {
public:
    explicit TemporaryQuery(const QStringList& sql) {
        setDatabaseName(boundary::kDataBaseName);
        setSql(sql);
    }
};

// An Oracle identifier, optionally qualified by its schema. The name is written into the statement, so
// nothing else may pass.
bool isSequenceName(const QString& name) {
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*(\\.[A-Za-z][A-Za-z0-9_$#]*)?$"));
    return identifier.match(name).hasMatch();
}

}  // namespace

QString NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    TemporaryQuery query(
        {QStringLiteral("select RAZAO_SOCIAL NOME from NUBRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    return ui::upperAscii(query.fieldByName(QStringLiteral("NOME")).asString());
}

QImage LogotipoEmpresa() {
    try {
        TemporaryQuery query({QStringLiteral("SELECT LOGOTIPO FROM NUBRA_FIS.EMPRESA"),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = NUBRA.PKG_NUBRA.GET_EMPRESA")});
        query.open();
        const QVariant logo = query.fieldByName(QStringLiteral("LOGOTIPO")).value();
        if (logo.isNull()) return {};
        return QImage::fromData(logo.toByteArray());
    } catch (const std::exception&) {
        // A report without a logo is still a report.
        return {};
    }
}

QString UsuarioBanco() {
    TemporaryQuery query({QStringLiteral("select user \"USER\" from dual")});
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn,
                    const QVariant& keyValue, const QString& extraCondition) {
    TemporaryQuery query({QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                          QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")});
    if (!extraCondition.isEmpty()) query.addSql(QStringLiteral("AND (") + extraCondition + QLatin1Char(')'));
    query.paramByName(QStringLiteral("1")).setAsString(db::variantText(keyValue));
    query.open();
    if (query.isEmpty()) return {};
    return query.field(0).value();
}

QVariant EmpresaAtual() {
    TemporaryQuery query({QStringLiteral("select NUBRA.PKG_NUBRA.Get_Empresa EMPRESA from dual")});
    query.open();
    return static_cast<int>(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

double ProximoSequencial(const QString& sequence) {
    const QString name = sequence.trimmed();
    const LibraryError missing(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    if (!isSequenceName(name)) throw missing;
    try {
        TemporaryQuery query(
            {QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw missing;
    }
}

QDateTime DataHoraServidor() {
    TemporaryQuery query({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString LeParametrosSessao() {
    TemporaryQuery query(
        {QStringLiteral("select * from nubra.nubra_session where name like '*BDE*%' order by n_value")});
    query.open();
    QString text;
    for (; !query.eof(); query.next()) {
        QString key = query.fieldByName(QStringLiteral("name")).asString();
        key.remove(QStringLiteral("*BDE*"));
        text += key + QLatin1Char('=') + query.fieldByName(QStringLiteral("c_value")).asString() +
                QStringLiteral("\r\n");
    }
    query.close();
    query.setSql(QStringLiteral("delete nubra.nubra_session where name like '*BDE*%'"));
    query.execSql();
    return text;
}
