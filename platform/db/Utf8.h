#pragma once

#include <QByteArray>
#include <QStringView>

#include "DbExport.h"

namespace db {

// Texts as the database keeps them: UTF-8, with half a character (a lone surrogate) written as the
// replacement character, wherever a text reaches the database.

// How many bytes the text takes.
qsizetype utf8Size(QStringView text);
// Writes the text at `out`, which has room for utf8Size(text) bytes; returns where it ends.
char* writeUtf8(char* out, QStringView text);
// The text in a buffer of exactly its size: QString::toUtf8 first takes three bytes a character, which for
// the stored text of a large supply file is three times the file held at once.
NUBRA_DB_EXPORT QByteArray utf8Of(QStringView text);

}  // namespace db
