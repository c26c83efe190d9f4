#pragma once

#include <QString>
#include <QStringList>

// The statement of the numbered search dialogs, as lines. The caller's statement is wrapped so that the
// dialog's conditions and orders apply to its result and name its columns by their result names:
//
//   0  SELECT * FROM (
//   1  <the caller's statement>
//   2  )
//   3  /* Clausula WHERE */
//   4  /* Clausula ORDER BY */
//   5  ORDER BY "<order field>"      (only with an order field)
//
// A word search puts its condition line right after the WHERE marker; a title click replaces everything
// from the ORDER BY marker on.

namespace search {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// The wrapped statement; the ORDER BY line only when `orderField` is not empty (it is trimmed and quoted).
QStringList searchStatement(const QString& sql, const QString& orderField = {});

// Index of the last line containing `marker`; 0 when no line after the first one does (a marker on the
// first line does not count).
int lastMarkerLine(const QStringList& lines, const QString& marker);

// The statement with `condition` as the one line after the WHERE marker, in place of the previous search's
// condition; the ORDER BY marker and any order line follow it unchanged. `lines` is a statement made by
// searchStatement (both markers, the WHERE marker first).
QStringList withSearchCondition(QStringList lines, const QString& condition);

// The statement ordered by `fieldName`, ascending: the last ORDER BY marker line and everything after it
// replaced by the marker and ORDER BY "<fieldName>".
QStringList withTitleOrder(QStringList lines, const QString& fieldName);

}  // namespace search
