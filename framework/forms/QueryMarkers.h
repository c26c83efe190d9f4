#pragma once

#include <QString>
#include <QStringList>

namespace forms {

// The marker lines of a list's statement: whole-line SQL comments where the framework may put a WHERE clause
// of its own (the filter) and where the ORDER BY tail it owns begins (a title click). A statement to be
// filtered has no WHERE clause of its own at its outer level and no ORDER BY before the ORDER BY marker.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// The statement's lines as its text has them: an entry holding line breaks between tokens counts as several
// lines (CR LF ends a line as LF does); a line break inside a literal, a quoted name or a comment is kept
// where it is, so a searched word never becomes a line of the statement.
QStringList statementLines(const QStringList& sql);

// Index of the last line that is `marker` as a comment of its own (blanks around it allowed), never text
// inside a literal; 0 when no line is. A marker on the first line counts as absent, so a result above 0
// means found.
int markerLine(const QStringList& lines, const QString& marker);

// A name as an SQL identifier in double quotes, a double quote inside doubled.
QString quotedIdentifier(const QString& name);

// The statement ordered by `fieldName`: everything from the ORDER BY marker on is dropped, the WHERE marker
// added when the statement has none, then the ORDER BY marker and "ORDER BY "<field>"", followed by a blank
// and `direction` when one is given. A filter placed after the WHERE marker stays in place.
QStringList orderedStatement(const QStringList& sql, const QString& fieldName, const QString& direction = {});

}  // namespace forms
