#pragma once

#include <QString>
#include <QStringList>

#include "framework/forms/QueryMarkers.h"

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
// from the ORDER BY marker on (orderedStatement of QueryMarkers.h).

namespace forms::search {

// The wrapped statement; the ORDER BY line only when `orderField` is not empty (it is trimmed and quoted).
QStringList searchStatement(const QString& sql, const QString& orderField = {});

// The statement with `condition` as the one line after the WHERE marker, in place of the previous search's
// condition; the ORDER BY marker and any order line follow it unchanged. `lines` is a statement made by
// searchStatement (both markers, the WHERE marker first).
QStringList withSearchCondition(QStringList lines, const QString& condition);

}  // namespace forms::search
