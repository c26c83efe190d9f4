// The shared routines that read or write the database.

#include <algorithm>

#include "LibraryError.h"
#include "SharedRoutines.h"
#include "U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/ResultSet.h"
#include "platform/ui/i18n/AsciiCase.h"

namespace {

// A query of the routine's own on the library's database; leaving the routine closes and frees it.
class TemporaryQuery : public db::Query {
public:
    explicit TemporaryQuery(const QStringList& sql) {
        setDatabaseName(boundary::kDataBaseName);
        setSql(sql);
    }
};

// The first column of the first row a statement gives on the library's database; null when it gives none.
// Run by the database component itself: the routines that read one value run once per line of an import,
// where a data set of their own (its fields, its events, its statement's parameters worked out again) costs
// more than the statement.
QVariant firstValue(const QString& sql, const QList<db::BoundValue>& params = {}) {
    const db::ResultSet result = db::Database::named(boundary::kDataBaseName).execute(sql, params);
    return result.rows.isEmpty() ? QVariant() : result.rows.first().at(0);
}

// An Oracle identifier: a letter, then letters, digits, _, $ or #.
bool isIdentifier(QStringView part) {
    const auto isLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (part.isEmpty() || !isLetter(part.front())) return false;
    return std::all_of(part.begin() + 1, part.end(), [&](QChar c) {
        return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#';
    });
}

// An identifier, optionally qualified by its schema. The name is written into the statement, so nothing else
// may pass.
bool isSequenceName(QStringView name) {
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0) return isIdentifier(name);
    return isIdentifier(name.first(dot)) && isIdentifier(name.sliced(dot + 1));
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
    QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                  QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1");
    if (!extraCondition.isEmpty()) sql += QStringLiteral("\nAND (") + extraCondition + QLatin1Char(')');
    return firstValue(sql, {{QStringLiteral("1"), db::variantText(keyValue), db::ParamType::Text}});
}

QVariant EmpresaAtual() {
    TemporaryQuery query({QStringLiteral("select NUBRA.PKG_NUBRA.Get_Empresa EMPRESA from dual")});
    query.open();
    return static_cast<int>(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QList<double> ProximosSequenciais(const QString& sequence, int quantidade) {
    const QString name = sequence.trimmed();
    const auto missing = [&name] {
        return LibraryError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    };
    if (!isSequenceName(name)) throw missing();
    try {
        const QList<db::ResultSet> runs =
            db::Database::named(boundary::kDataBaseName)
                .executeRepeatedly(
                    QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"),
                    quantidade);
        QList<double> values;
        values.reserve(runs.size());
        for (const db::ResultSet& run : runs)
            values.append(run.rows.isEmpty() ? 0.0 : run.rows.first().at(0).toDouble());
        return values;
    } catch (const db::DatabaseError& error) {
        // The statement names nothing but the sequence, so its own failure means the sequence is not there.
        // A database that cannot take the write (read-only, full, locked, gone) is told as it is.
        if (error.kind() != db::ErrorKind::Statement) throw;
        throw missing();
    }
}

double ProximoSequencial(const QString& sequence) {
    return ProximosSequenciais(sequence, 1).first();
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
