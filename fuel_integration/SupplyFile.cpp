/*
 * Reads a supply file with existence, type, size and read checks, decodes it to text, splits it
 * into lines and stores those lines as UTF-8 joined by CRLF. storedSupplyLines and
 * storedSupplyLine read the stored form back. A byte-order mark selects UTF-8 or UTF-16. Without
 * one, strict UTF-8 is tried first with Windows-1252 as the fallback, so any byte sequence
 * decodes. Failures are thrown as SupplyRefusal with a message id and its arguments.
 */
#include "SupplyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

#include "SupplyRefusal.h"

namespace epta {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned codes stay the C1 control
// characters Windows gives them, which a record then refuses as control characters.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes) {
    // Each byte yields exactly one UTF-16 unit, so the text's length equals the byte count.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

// UTF-16 whose surrogates do not pair is no text: each lone one becomes U+FFFD, as the stored UTF-8 keeps it,
// so the records read are the records stored.
QString withoutLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid high-low pair is skipped as a whole by moving past the low surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

bool isBlankOrControl(QChar c) {
    // Space and every code below it, tab, CR, LF and NUL included.
    return c.unicode() <= 32;
}

}  // namespace

QByteArray readSupplyFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw SupplyRefusal("IDS_ArquivoNaoEncontrado", {path});
    if (!info.isFile()) throw SupplyRefusal("IDS_NaoEArquivo", {path});
    // The size is checked before reading, so an oversized file is never loaded. The megabyte
    // figures in the message are truncated by integer division.
    if (info.size() > kMaxSupplyFileBytes)
        throw SupplyRefusal("IDS_ArquivoGrandeDemais",
                            {path, QString::number(info.size() / (1024 * 1024)),
                             QString::number(kMaxSupplyFileBytes / (1024 * 1024))});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SupplyRefusal("IDS_ArquivoIlegivel", {path, file.errorString()});
    QByteArray bytes = file.readAll();
    // readAll can stop short; the device error tells a failed read from a complete one.
    if (file.error() != QFileDevice::NoError)
        throw SupplyRefusal("IDS_ArquivoIlegivel", {path, file.errorString()});
    return bytes;
}

QString decodeSupplyText(QByteArrayView bytes) {
    const struct {
        QByteArrayView mark;
        QStringConverter::Encoding encoding;
    } marks[] = {
        {"\xEF\xBB\xBF", QStringConverter::Utf8},
        {"\xFF\xFE", QStringConverter::Utf16LE},
        {"\xFE\xFF", QStringConverter::Utf16BE},
    };
    for (const auto& [mark, encoding] : marks)
        if (bytes.startsWith(mark))
            return withoutLoneSurrogates(QStringDecoder(encoding)(bytes.sliced(mark.size())));
    // Being stateless, the decoder treats a sequence cut off at the end as an error instead of
    // waiting for more bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    // One invalid UTF-8 byte, for example a lone 0xE9, switches the whole file to Windows-1252.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

QStringView trimSupplyText(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin])) ++begin;
    while (end > begin && isBlankOrControl(text[end - 1])) --end;
    // An all-blank text gives an empty view.
    return text.sliced(begin, end - begin);
}

QList<QStringView> supplyLines(QStringView text) {
    QList<QStringView> lines;
    // Only empty text gives no lines. "a\n" gives "a" and an empty line, and "\n" gives two empty
    // lines.
    if (text.isEmpty()) return lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        // CR LF counts as a single break, while a lone CR or a lone LF each break a line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.append(text.sliced(start));
    return lines;
}

QByteArray storedSupplyText(const QList<QStringView>& lines) {
    // A byte per character, exact for the plain ASCII the stations write.
    qsizetype size = 0;
    // Estimates one byte per character plus the two of CRLF; a line with non-ASCII text only grows
    // the buffer beyond this.
    for (QStringView line : lines) size += line.size() + 2;
    QByteArray text;
    text.reserve(size);
    for (QStringView line : lines) {
        text.append(line.toUtf8());
        // Every line, the last included, ends with CRLF. storedSupplyLines therefore returns the
        // same lines: "a" and "" store as "a\r\n\r\n" and come back as "a" and "".
        text.append("\r\n");
    }
    return text;
}

QList<QByteArrayView> storedSupplyLines(QByteArrayView stored) {
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < stored.size();) {
        qsizetype end = stored.indexOf("\r\n", start);
        // A last line without a CRLF runs to the end of the text. Empty stored text gives no
        // lines.
        if (end < 0) end = stored.size();
        lines.append(stored.sliced(start, end - start));
        start = end + 2;
    }
    return lines;
}

QString storedSupplyLine(QByteArrayView line) {
    using Flag = QStringConverter::Flag;
    // ConvertInitialBom keeps a mark at the start of the line as a U+FEFF character instead of
    // dropping it.
    return QStringDecoder(QStringConverter::Utf8, Flag::Stateless | Flag::ConvertInitialBom)(line);
}

SupplyFileName supplyFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The extension starts at the last dot and includes it; a name with no dot has no extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // Every copy of the extension goes, as SubstituiTexto removes it (case-sensitive, left to right).
    const QString nome = extension.isEmpty() ? name : QString(name).remove(extension, Qt::CaseSensitive);
    // The extension is returned without its dot, "txt" in the example above.
    return {nome, QString(extension).remove(QLatin1Char('.'))};
}

}  // namespace epta
