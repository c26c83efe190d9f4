#pragma once

#include <QList>

#include "../SqlTokenizer.h"

namespace db::sqlite {

// SELECT ... FOR UPDATE [OF columns] [NOWAIT | WAIT n | SKIP LOCKED] without its locking clause: the file has
// one writer at a time, and a transaction begun for writing (BEGIN IMMEDIATE) already holds what Oracle's
// row lock would, so the clause has nothing to add and SQLite does not read it.
QList<SqlToken> withoutRowLocks(const QList<SqlToken>& tokens);

}  // namespace db::sqlite
