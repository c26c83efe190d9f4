// The embedded file's schema (sql/schema.sql, sql/connection.sql) and the server's (sql/postgres/schema.sql)
// describe one ERP database: both are read back from a database each creates and written as the same lines,
// so a table, column, type, length, key, index, view or sequence added to one and not the other fails here.

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "ErpTestDatabase.h"
#include "ServerDatabase.h"
#include "erp_database/ErpDatabase.h"
#include "erp_database/ErpServerDatabase.h"
#include "erp_database/SqlStatement.h"

namespace {

// A column's type in words both backends share: text(n), large text, number, date, binary.
QString kindOfDeclared(const QString& declared) {
    // Matches only bounded text types and captures their length, so VARCHAR2(60) becomes text(60).
    // The type is upper-cased first, so varchar2(60) matches too.
    static const QRegularExpression bounded(QStringLiteral("^(?:VARCHAR2|CHAR)\\((\\d+)\\)$"));
    const QString type = declared.toUpper();
    if (const auto match = bounded.match(type); match.hasMatch())
        return QStringLiteral("text(%1)").arg(match.captured(1));
    // CLOB and TEXT both map to large text, and NUMBER and INTEGER both map to number, so an
    // integer on one side and a number on the other do not count as drift.
    if (type == u"CLOB" || type == u"TEXT") return QStringLiteral("large text");
    if (type == u"NUMBER" || type == u"INTEGER") return QStringLiteral("number");
    if (type == u"DATE") return QStringLiteral("date");
    if (type == u"BLOB") return QStringLiteral("binary");
    // Any other type gives a line starting with "unknown" plus the original spelling. That line
    // cannot match the other side's line, so it shows up in the comparison.
    return QStringLiteral("unknown ") + declared;
}

// Maps format_type spellings onto the same kinds as kindOfDeclared, with no upper-casing, since
// the patterns are lower case. For example, character varying(20) becomes text(20).
QString kindOfServerType(const QString& type) {
    static const QRegularExpression bounded(
        QStringLiteral("^(?:oracle\\.nvarchar2|character varying|character)\\((\\d+)\\)$"));
    if (const auto match = bounded.match(type); match.hasMatch())
        return QStringLiteral("text(%1)").arg(match.captured(1));
    if (type == u"text") return QStringLiteral("large text");
    if (type == u"numeric" || type == u"integer") return QStringLiteral("number");
    // oracle.date keeps its schema prefix only because describeServer leaves pg_catalog alone on
    // the search_path.
    if (type == u"oracle.date") return QStringLiteral("date");  // with its time, as Oracle's
    if (type == u"bytea") return QStringLiteral("binary");
    return QStringLiteral("unknown ") + type;
}

// An Oracle name as the server folds it; an unqualified one is the public schema's.
QString folded(const QString& name) {
    // NUBRA_FRO.EQUIPAMENTO becomes nubra_fro.equipamento and EMPRESA becomes public.empresa.
    // Lowering after adding the prefix makes the file's names line up with the server's lower-case
    // catalog names.
    return (name.contains(QLatin1Char('.')) ? name : QStringLiteral("public.") + name).toLower();
}

// One row of describeFile's relation query. Its kind decides which lines describeColumns writes.
struct FileRelation {
    QString kind;  // table, view or session
    QString name;  // as the file names it
};

// Columns with their kind and nullability (a view's by name only), and the primary key.
void describeColumns(sqlite3* file, const FileRelation& relation, QStringList& lines) {
    // pk is nonzero for primary key columns. Key columns are gathered in cid order as the loop
    // meets them.
    erp::SqlStatement columns(
        file,
        QStringLiteral("SELECT lower(name), type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid"),
        {relation.name});
    QStringList key;
    while (columns.next()) {
        const QString column = folded(relation.name) + u'.' + columns.value(0).toString();
        // A view's columns carry no type or nullability, matching describeServer, which writes
        // view columns by name only.
        if (relation.kind == u"view") {
            lines.append(QStringLiteral("view column ") + column);
            continue;
        }
        // Only tables report not null. A session table's column therefore lines up with the
        // server's session view column, which gets no suffix either.
        const bool notNull = relation.kind == u"table" && columns.value(2).toInt();
        lines.append(QStringLiteral("column %1 %2%3")
                         .arg(column, kindOfDeclared(columns.value(1).toString()),
                              notNull ? QStringLiteral(" not null") : QString()));
        if (columns.value(3).toInt() > 0) key.append(columns.value(0).toString());
    }
    // A relation without primary key columns gets no key line.
    if (!key.isEmpty())
        lines.append(QStringLiteral("key %1 (%2)").arg(folded(relation.name), key.join(u", ")));
}

void describeReferences(sqlite3* file, const FileRelation& relation, QStringList& lines) {
    erp::SqlStatement references(file,
                                 QStringLiteral("SELECT \"table\", group_concat(lower(\"from\"), ', ') "
                                                "FROM pragma_foreign_key_list(?) GROUP BY id ORDER BY id"),
                                 {relation.name});
    while (references.next())
        lines.append(QStringLiteral("reference %1 (%2) -> %3")
                         .arg(folded(relation.name), references.value(1).toString(),
                              folded(references.value(0).toString())));
}

// Unique keys by their columns, other indexes by name and columns (an expression as "<expression>").
void describeIndexes(sqlite3* file, const FileRelation& relation, QStringList& lines) {
    erp::SqlStatement indexes(
        file,
        QStringLiteral("SELECT il.name, il.origin, (SELECT group_concat(coalesce(lower(x.name), "
                       "'<expression>'), ', ') FROM pragma_index_xinfo(il.name) x WHERE x.key) "
                       "FROM pragma_index_list(?) il WHERE il.origin <> 'pk'"),
        {relation.name});
    while (indexes.next()) {
        const QString columns = indexes.value(2).toString();
        // Unique constraints ('u') are identified by table and columns only, as the server's
        // unique constraints are. Other indexes also carry their own name, folded like a table
        // name.
        lines.append(indexes.value(1).toString() == u"u"
                         ? QStringLiteral("unique %1 (%2)").arg(folded(relation.name), columns)
                         : QStringLiteral("index %1 on %2 (%3)")
                               .arg(folded(indexes.value(0).toString()), folded(relation.name), columns));
    }
}

// The file's relations: its tables and views, and the connection's private tables as "session".
QStringList describeFile() {
    // folder is declared before file, so the connection closes first and then the temporary
    // directory and its database are removed.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("erp.sqlite"));
    erp::createDatabase(path, QStringLiteral("SENHA"));
    sqlite3* opened = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> file(opened, &sqlite3_close);
    QFile connectionScript(QStringLiteral(":/erp_database/sql/connection.sql"));
    connectionScript.open(QIODevice::ReadOnly);
    // The connection script creates the connection's temporary tables. They appear in
    // sqlite_temp_master and are described as session relations.
    erp::executeScript(file.get(), QString::fromUtf8(connectionScript.readAll()));

    QStringList lines;
    // Tables named SYS.%, such as SYS.SEQUENCES, and SQLite's own tables are left out of the
    // relation list.
    erp::SqlStatement relations(
        file.get(),
        QStringLiteral("SELECT 'table', name FROM sqlite_master WHERE type = 'table' "
                       "AND name NOT LIKE 'SYS.%' AND name NOT LIKE 'sqlite%' "
                       "UNION ALL SELECT 'view', name FROM sqlite_master WHERE type = 'view' "
                       "UNION ALL SELECT 'session', name FROM sqlite_temp_master WHERE type = 'table'"));
    while (relations.next()) {
        const FileRelation relation{relations.value(0).toString(), relations.value(1).toString()};
        lines.append(relation.kind + u' ' + folded(relation.name));
        describeColumns(file.get(), relation, lines);
        describeReferences(file.get(), relation, lines);
        describeIndexes(file.get(), relation, lines);
    }
    // A sequence's start is computed as LAST_NUMBER + INCREMENT_BY and compared with the server's
    // start_value. For example, 4 and 1 give "starts at 5".
    erp::SqlStatement sequences(file.get(),
                                QStringLiteral("SELECT lower(SEQUENCE_NAME), LAST_NUMBER + INCREMENT_BY "
                                               "FROM \"SYS.SEQUENCES\""));
    while (sequences.next())
        lines.append(QStringLiteral("sequence %1 starts at %2")
                         .arg(sequences.value(0).toString(), sequences.value(1).toString()));
    // missingFrom compares by membership, so sorting only orders how differences print.
    lines.sort();
    return lines;
}

// The server's relations of the ERP's schemas; the views over every session's rows are its "session"
// objects, and the unlogged tables that hold those rows are no part of the ERP's schema.
constexpr const char* kServerDescription = R"sql(
WITH relation AS (
    SELECT c.oid, n.nspname || '.' || c.relname AS name,
           CASE WHEN c.relkind = 'r' THEN 'table'
                WHEN pg_get_viewdef(c.oid) ~* 'sessao_atual\(\)|session_user' THEN 'session'
                ELSE 'view' END AS kind
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE n.nspname IN ('nubra', 'nubra_fis', 'nubra_ger', 'nubra_rh', 'nubra_ven', 'nubra_mat', 'nubra_fro',
                         'public')
       AND c.relkind IN ('r', 'v') AND c.relpersistence = 'p'
)
SELECT 'relation', r.kind, r.name, NULL, NULL FROM relation r
UNION ALL
SELECT 'column', r.kind, r.name || '.' || a.attname, format_type(a.atttypid, a.atttypmod),
       CASE WHEN a.attnotnull THEN ' not null' ELSE '' END
  FROM relation r JOIN pg_attribute a ON a.attrelid = r.oid AND a.attnum > 0 AND NOT a.attisdropped
UNION ALL
SELECT 'constraint', c.contype::text, r.name,
       (SELECT string_agg(a.attname, ', ' ORDER BY k.i) FROM unnest(c.conkey) WITH ORDINALITY k(n, i)
          JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.n),
       c.confrelid::regclass::text
  FROM relation r JOIN pg_constraint c ON c.conrelid = r.oid AND c.contype IN ('p', 'u', 'f')
UNION ALL
SELECT 'index', NULL, r.name, ic.relname,
       (SELECT string_agg(coalesce(a.attname, '<expression>'), ', ' ORDER BY k.i)
          FROM unnest(i.indkey) WITH ORDINALITY k(n, i)
          LEFT JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.n)
  FROM relation r JOIN pg_index i ON i.indrelid = r.oid JOIN pg_class ic ON ic.oid = i.indexrelid
 WHERE NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid = i.indexrelid)
UNION ALL
SELECT 'sequence', NULL, schemaname || '.' || sequencename, start_value::text, NULL FROM pg_sequences
)sql";

// Turns each five-column row of kServerDescription, tagged by its first column, into the same line
// shapes describeFile writes. Only permanent tables and views (relpersistence 'p') are read, so
// unlogged tables drop out. Views whose definition mentions sessao_atual() or session_user count
// as session.
QStringList describeServer(const QString& uri) {
    // PQconnectdb returns a connection object even when connecting fails. A failure then appears
    // in the query status checked below.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> server(PQconnectdb(uri.toUtf8().constData()),
                                                              &PQfinish);
    // Type names in full, orafce's with their schema: a column of the server's own DATE is a drift.
    PQclear(PQexec(server.get(), "SET search_path = pg_catalog"));
    // Only this query's status is checked. The SET result above is cleared at once.
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(server.get(), kServerDescription),
                                                               &PQclear);
    // gtest's ASSERT_* cannot be used in a function that returns a value. On failure PQntuples is
    // 0, so the list comes back empty and the test reports every file line as missing.
    EXPECT_EQ(PQresultStatus(result.get()), PGRES_TUPLES_OK) << PQerrorMessage(server.get());
    QStringList lines;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        const auto at = [&](int column) { return QString::fromUtf8(PQgetvalue(result.get(), row, column)); };
        const QString what = at(0);
        if (what == u"relation") {
            lines.append(at(1) + u' ' + at(2));
        } else if (what == u"column") {
            // Table columns take the ' not null' suffix from the query. Session view columns get
            // none, as session tables get none on the file side.
            lines.append(at(1) == u"view" ? QStringLiteral("view column ") + at(2)
                                          : QStringLiteral("column %1 %2%3")
                                                .arg(at(2), kindOfServerType(at(3)),
                                                     at(1) == u"table" ? at(4) : QString()));
        } else if (what == u"constraint") {
            // contype 'p', 'u' and 'f' are primary, unique and foreign key constraints, matching
            // the key, unique and reference lines of the file side.
            if (at(1) == u"p") lines.append(QStringLiteral("key %1 (%2)").arg(at(2), at(3)));
            if (at(1) == u"u") lines.append(QStringLiteral("unique %1 (%2)").arg(at(2), at(3)));
            if (at(1) == u"f")
                lines.append(QStringLiteral("reference %1 (%2) -> %3").arg(at(2), at(3), at(4)));
        } else if (what == u"index") {
            // Only indexes backing no constraint arrive here. The index name takes the table's
            // schema, the part before the first dot, so a table in nubra gives "index nubra.<index
            // name> on nubra.<table>".
            lines.append(
                QStringLiteral("index %1.%2 on %3 (%4)").arg(at(2).section(u'.', 0, 0), at(3), at(2), at(4)));
        } else {
            // Any other tag is a sequence row.
            lines.append(QStringLiteral("sequence %1 starts at %2").arg(at(2), at(3)));
        }
    }
    lines.sort();
    return lines;
}

// Keeps the lines that are absent from others, in order. A line repeated in lines but present once
// in others is not reported.
QStringList missingFrom(const QStringList& lines, const QStringList& others) {
    QStringList missing;
    for (const QString& line : lines)
        if (!others.contains(line)) missing.append(line);
    return missing;
}

TEST(SchemaDrift, TheServersSchemaIsTheEmbeddedFilesSchema) {
    ServerDatabase server;
    // The server schema is created fresh at this URI before it is read. describeFile builds its
    // own file separately.
    erp::createServerDatabase(server.uri());
    const QStringList file = describeFile();
    QStringList onServer = describeServer(server.uri());
    // User names are compared without regard to case: a NOCASE key on the file, an index of upper() on the
    // server.
    onServer.removeAll(
        QStringLiteral("index nubra.restricao_usuario_usuario on nubra.restricao_usuario (<expression>)"));

    // Checks that the file side includes a date column and a session relation from the connection
    // script, so a description that lost them stops here with a plain failure.
    ASSERT_TRUE(file.contains(QStringLiteral("column nubra_fro.equipamento.data_baixa date")));
    ASSERT_TRUE(file.contains(QStringLiteral("session nubra_fis.inconsistencia_contabilizacao")));
    // Each direction is checked separately, so the failure message tells which side has the extra
    // lines.
    EXPECT_EQ(missingFrom(file, onServer), QStringList()) << "on the file only";
    EXPECT_EQ(missingFrom(onServer, file), QStringList()) << "on the server only";
}

}  // namespace
