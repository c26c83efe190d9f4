#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// An EPTA supply file as the import reads it: its bytes as text, the text trimmed and cut into records, and
// the name and extension the import header records. Failures raise SupplyRefusal (SupplyRefusal.h).
namespace epta {

// Larger files are refused before they are read: a file of a million refuellings has about 200 MB.
inline constexpr qint64 kMaxSupplyFileBytes = 256ll * 1024 * 1024;

// The whole file, refused when it is missing, unreadable, not a plain file or larger than the limit.
QByteArray readSupplyFile(const QString& path);

// UTF-8 or UTF-16 as a byte-order mark says; without a mark UTF-8 when the bytes are valid UTF-8, else
// Windows-1252 (the code page EPTA's stations write). A UTF-16 surrogate without its pair becomes U+FFFD.
QString decodeSupplyText(QByteArrayView bytes);

// The text without the characters up to 32 (blanks and control characters) at both ends.
QStringView trimSupplyText(QStringView text);

// The records of a trimmed text, ended by CR LF, LF or CR; no record for an empty text. Views into `text`.
QList<QStringView> supplyLines(QStringView text);

// The text the header keeps: every record followed by CR LF, in UTF-8, the stored column's own encoding. It
// is the only copy of the file the import holds while the records come in (half the size of the decoded
// text).
QByteArray storedSupplyText(const QList<QStringView>& lines);

// The records of a text storedSupplyText made, in order. Views into `stored`.
QList<QByteArrayView> storedSupplyLines(QByteArrayView stored);

// One of those records as text again, character for character (a leading U+FEFF is part of the record,
// not a byte-order mark).
QString storedSupplyLine(QByteArrayView line);

// NOME_ARQUIVO and EXTENSAO_ARQUIVO of a chosen file: the name without its folder and without any copy of
// its extension, and the extension without its dot.
//   supplyFileName("/epta/abast.txt.txt") == {"abast", "txt"}
struct SupplyFileName {
    QString nome;
    QString extensao;
};
SupplyFileName supplyFileName(const QString& path);

}  // namespace epta
