#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

// Routines the library's screens share. Those that read the database run a temporary query of their own
// on "Data_Base" and keep nothing between calls; database errors reach the caller unchanged unless a
// routine says otherwise.

// The company's name with a–z in upper case (other letters unchanged); "<Todas>" for a code of 0 or less,
// without a query.
QString NomeEmpresa(double codigoEmpresa);

// The logo of the session's current company; a null image when there is none or on any failure.
QImage LogotipoEmpresa();

// The database user of the connection.
QString UsuarioBanco();

// The first column of the first row of "SELECT column FROM table WHERE keyColumn = :1", with
// "AND (extraCondition)" on a second line when one is given; null when no row matches. Table, column,
// key column and condition are program constants; the key value travels as a bound text parameter.
QVariant BuscaValor(const QString& table, const QString& column, const QString& keyColumn,
                    const QVariant& keyValue, const QString& extraCondition = {});

// The session's current company, as an integer.
QVariant EmpresaAtual();

// The next value of a sequence (an identifier, optionally schema-qualified; surrounding spaces ignored).
// A name that is no identifier, or a sequence the database does not have, raises "Sequence <name> não
// existe!"; any other failure of the database (read-only, full, busy, a file that cannot be opened) reaches
// the caller as the database reported it.
double ProximoSequencial(const QString& sequence);
// The next `quantidade` values of a sequence, taken together (one round trip on a server), in the order the
// sequence gave them; named and failing as ProximoSequencial.
QList<double> ProximosSequenciais(const QString& sequence, int quantidade);

// The database server's date and time, to the second.
QDateTime DataHoraServidor();

// Whether the current record of an open query holds a change: a modified large field, or in edit state a
// field whose value differs from its old value as text, or in insert state a field that is not null.
bool RegistroAlterado(db::Query* query);

// Replaces every occurrence of search, left to right, without overlapping and without scanning the
// replacement again; case-sensitive. An empty search leaves the text unchanged.
QString SubstituiTexto(const QString& text, const QString& search, const QString& replacement);

// whenTrue when condition is true, else whenFalse. Numbers are true when not zero, texts are read as
// "True"/"False" or as a number; anything else, null included, raises an invalid-conversion error.
QVariant Iif(const QVariant& condition, const QVariant& whenTrue, const QVariant& whenFalse);

// Reads the host's connection parameters from the session table (rows whose name begins with "*BDE*",
// in ascending n_value) as key=value lines each ending with CR LF, then deletes those rows.
QString LeParametrosSessao();
