/*
 * Tests how fixed-width supply files are read: bytes decoded to text, the text trimmed and cut
 * into records, records stored back as UTF-8 with CR LF, a path split into name and extension, and
 * one record cut into typed values by epta::supplyLayout(). The helpers build a valid
 * 202-character record field by field and find a field's index by its column name, so expectations
 * follow the layout's order. Refusals are checked by substring against the LibraryError message,
 * which names 1-based positions and the column.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "boundary/LibraryError.h"
#include "fuel_integration/SupplyFile.h"
#include "fuel_integration/SupplyRecord.h"

namespace {

using epta::SupplyFileName;

// A record laid out by field: each value padded to its width, in file order from position 1.
QString record(std::initializer_list<std::pair<const char*, int>> fields) {
    // Each value is padded with blanks to its width and cut if longer, so a field fills exactly
    // its width; an empty value of width 10 gives ten blanks.
    QString line;
    for (const auto& [value, width] : fields)
        line += QString::fromUtf8(value).leftJustified(width, u' ', true);
    return line;
}

// A valid record of company 1, product 001, attendant 701.
QString validRecord() {
    // Fields take positions 1, 2-11, 12-21, 22-31, 32-51, 52-54 (company), six short fields over
    // 55-80, 81-90 and 91-98 (date and time), 99-117 (attendant), 118-128 (quantity), then
    // 129-202, 202 characters in all.
    return record({{"1", 1},
                   {"VEIABC1D23", 10},
                   {"0000120350", 10},
                   {"", 10},
                   {"EPTA-000001", 20},
                   {"001", 3},
                   {"001", 3},
                   {"00001", 5},
                   {"00002", 5},
                   {"00003", 5},
                   {"00004", 5},
                   {"001", 3},
                   {"04/03/2024", 10},
                   {"07:01:10", 8},
                   {"0000000000000000701", 19},
                   {"0000150,500", 11},
                   {"00011122233396", 14},
                   {"00012345678909", 14},
                   {"05,899", 6},
                   {"0000888,30", 10},
                   {"0000045001", 10},
                   {"00000000000001234600", 20}});
}

// Linear search of epta::supplyLayout() by column name; an unknown name records a non-fatal
// failure and falls back to index 0 so the test goes on.
int column(const char* name) {
    const auto& layout = epta::supplyLayout();
    for (size_t i = 0; i < layout.size(); ++i)
        if (QLatin1String(layout[i].column) == QLatin1String(name)) return int(i);
    ADD_FAILURE() << name;
    return 0;
}

// Gives the message of the LibraryError with which readSupplyRecord refuses the line, or a null
// QString when the line is accepted, so any expected message then fails to match.
QString refusal(const QString& line) {
    try {
        epta::readSupplyRecord(line);
    } catch (const LibraryError& error) {
        return error.message();
    }
    return {};
}

}  // namespace

TEST(SupplyFileText, TheByteOrderMarkDecidesElseUtf8WhenValidElseWindows1252) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8 mark",
         QByteArray("\xEF\xBB\xBF"
                    "A\xC3\xA7"),
         QStringLiteral("Aç")},
        {"UTF-16 LE mark",
         QByteArray("\xFF\xFE"
                    "A\0\xE7\0",
                    6),
         QStringLiteral("Aç")},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF\0A\0\xE7", 6), QStringLiteral("Aç")},
        // a pair stays, a lone surrogate becomes U+FFFD (the stored UTF-8 could not keep it)
        {"UTF-16 surrogates", QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\xDB\xFF\0A\xDC\x00", 12),
         QStringLiteral("😀\uFFFDA\uFFFD")},
        {"valid UTF-8", QByteArray("A\xC3\xA7"), QStringLiteral("Aç")},
        {"Windows-1252", QByteArray("A\xE7 \x80\x93"), QStringLiteral("Aç €“")},
        {"unassigned 1252 code", QByteArray("A\x81"), QStringLiteral("A") + QChar(0x81)},
        {"plain ASCII", QByteArray("abc"), QStringLiteral("abc")},
    };
    // Without a mark the expected texts show valid UTF-8 read as UTF-8 and anything else as
    // Windows-1252, with an unassigned byte such as 0x81 kept as the code point of the same value.
    for (const auto& c : cases) EXPECT_EQ(epta::decodeSupplyText(c.bytes), c.text) << c.name;
}

TEST(SupplyFileText, TrimsTheWholeTextAndCutsLinesAtCrLfLfOrCr) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral(" \t\r\n  \r\n"), {}},
        {QStringLiteral("a\r\nb\nc\rd\r\n\r\n  "), {"a", "b", "c", "d"}},
        {QStringLiteral("a\r\n\r\nb"), {"a", "", "b"}},  // a blank line in the middle stays
        {QStringLiteral("\x01  1ABC \r\n"), {"1ABC"}},   // leading blanks go too, trailing ones of the text
        {QStringLiteral("a \r\n b"), {"a ", " b"}},      // a line keeps its own blanks
        {QStringLiteral("a\n\rb"), {"a", "", "b"}},      // LF then CR: two ends
    };
    for (const auto& c : cases) {
        QStringList lines;
        // The text is trimmed as a whole before it is cut, so blanks and control characters at its
        // ends go while each line keeps its own; the views are copied to compare as strings.
        for (QStringView line : epta::supplyLines(epta::trimSupplyText(c.text))) lines << line.toString();
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
    }
    // Stored in UTF-8, every record followed by CR LF, and cut back into the same records.
    // A record may begin with U+FEFF (binary bytes read as text): it stays part of the record.
    const QStringList records{QStringLiteral("a"), QStringLiteral("çb"), QString(),
                              QStringLiteral("\uFEFFc")};
    // The records are joined with LF and cut again before storing; the expected bytes show every
    // record, the empty one too, in UTF-8 and ended by CR LF, with U+FEFF as three bytes.
    const QByteArray stored = epta::storedSupplyText(epta::supplyLines(records.join(u'\n')));
    EXPECT_EQ(stored, QByteArray("a\r\n\xC3\xA7"
                                 "b\r\n\r\n\xEF\xBB\xBF"
                                 "c\r\n"));
    QStringList again;
    // Splitting the stored bytes and decoding each line must give back the same four records, so
    // neither the empty record nor the leading U+FEFF is lost.
    for (QByteArrayView line : epta::storedSupplyLines(stored)) again << epta::storedSupplyLine(line);
    EXPECT_EQ(again, records);
}

// In these cases the folder goes, the last extension is taken out together with any other copy of
// it in the name, and a trailing dot leaves an empty extension.
TEST(SupplyFileText, NameWithoutFolderAndEveryCopyOfItsExtension) {
    const struct {
        const char* path;
        const char* nome;
        const char* extensao;
    } cases[] = {
        {"/epta/abast_0305.txt", "abast_0305", "txt"},
        {"/epta/abast.txt.txt", "abast", "txt"},
        {"/epta/abast.txt_copia.txt", "abast_copia", "txt"},
        {"/epta/abast", "abast", ""},
        {"/epta/abast.", "abast", ""},
        {"/epta/lote.3.TXT", "lote.3", "TXT"},
        {"/epta.d/abast", "abast", ""},  // a dot of the folder is no extension
    };
    for (const auto& c : cases) {
        const SupplyFileName name = epta::supplyFileName(QLatin1String(c.path));
        EXPECT_EQ(name.nome, QLatin1String(c.nome)) << c.path;
        EXPECT_EQ(name.extensao, QLatin1String(c.extensao)) << c.path;
    }
}

TEST(SupplyFileText, RefusesMissingFoldersAndUnreadableFilesWithTheirName) {
    QTemporaryDir dir;
    // Once a file that does not exist, once the temporary folder itself, which exists but is no
    // file; each must throw a LibraryError naming the path.
    for (const QString& path : {dir.filePath(QStringLiteral("nao_existe.txt")), dir.path()}) {
        try {
            epta::readSupplyFile(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const LibraryError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
    }
}

TEST(SupplyRecordReader, CutsEveryFieldCharacterForCharacterWithoutTrimming) {
    // One QVariant per layout column, typed by column: numbers, a UTC date and time joined from
    // two fields, an integer attendant code, and text kept untrimmed.
    const auto values = epta::readSupplyRecord(validRecord());
    EXPECT_EQ(values[column("IDENTIFICACAO_VEICULO")], QStringLiteral("VEIABC1D23"));
    EXPECT_EQ(values[column("HORIMETRO")], QStringLiteral("          "));  // blanks are a text like any other
    EXPECT_EQ(values[column("IDENTIFICADOR_CUSTOMIZADO")], QStringLiteral("EPTA-000001         "));
    EXPECT_EQ(values[column("CODIGO_EMPRESA")].toDouble(), 1.0);
    EXPECT_EQ(values[column("DATA_ABASTECIMENTO")], QDateTime(QDate(2024, 3, 4), QTime(7, 1, 10), Qt::UTC));
    EXPECT_EQ(values[column("CODIGO_FRENTISTA")].toLongLong(), 701);
    EXPECT_EQ(values[column("QUANTIDADE")], QStringLiteral("0000150,500"));
    EXPECT_EQ(values[column("ENCERRANTE_BOMBA")], QStringLiteral("00000000000001234600"));
    EXPECT_EQ(epta::customIdentifier(validRecord()), QStringLiteral("EPTA-000001         "));
}

TEST(SupplyRecordReader, ShortAndLongRecords) {
    // Up to the quantity: the fields after it are empty.
    const auto shortValues = epta::readSupplyRecord(validRecord().left(128));
    // left(128) ends exactly at the quantity's last position; the columns after it come back as
    // null QVariants rather than empty texts.
    EXPECT_EQ(shortValues[column("QUANTIDADE")], QStringLiteral("0000150,500"));
    for (const char* missing : {"CPF_CNPJ_FRENTISTA", "VALOR_UNITARIO", "ENCERRANTE_BOMBA"})
        EXPECT_TRUE(shortValues[column(missing)].isNull()) << missing;
    // Cut inside a field: what there is of it.
    EXPECT_EQ(epta::readSupplyRecord(validRecord().left(124))[column("QUANTIDADE")],
              QStringLiteral("0000150"));
    // Characters past position 202 are no field.
    EXPECT_EQ(epta::readSupplyRecord(validRecord() + QStringLiteral("XYZ"))[column("ENCERRANTE_BOMBA")],
              QStringLiteral("00000000000001234600"));
    // Numbers take a decimal comma or point whatever the workstation's locale.
    for (const char* company : {"1,0", "1.0", " 1 "}) {
        QString line = validRecord();
        // Index 51 is position 52, the three characters of the company code.
        line.replace(51, 3, QLatin1String(company));
        EXPECT_EQ(epta::readSupplyRecord(line)[column("CODIGO_EMPRESA")].toDouble(), 1.0) << company;
    }
    // The attendant's code keeps all of its 19 digits.
    QString line = validRecord();
    // Positions 99-117 take the largest qint64, which has exactly 19 digits; a larger 19-digit
    // code is refused in the test below.
    line.replace(98, 19, QStringLiteral("9223372036854775807"));
    EXPECT_EQ(epta::readSupplyRecord(line)[column("CODIGO_FRENTISTA")].toLongLong(),
              std::numeric_limits<qint64>::max());
}

TEST(SupplyRecordReader, RefusesWhatItsColumnCannotTakeNamingTheField) {
    const auto changed = [](int position, const QString& text) {
        QString line = validRecord();
        // The position is 1-based like the messages, so it is shifted to a QString index;
        // replacing as many characters as inserted keeps the record at 202.
        line.replace(position - 1, text.size(), text);
        return line;
    };
    // A record shorter than 81, or empty, is first refused at the date field of positions 81-98,
    // shown as one blank; control characters are refused by position and code even inside text
    // fields.
    const struct {
        const char* name;
        QString line;
        const char* message;
    } cases[] = {
        {"record shorter than 81", validRecord().left(80),
         "Posições 81-98 (DATA_ABASTECIMENTO): \" \" não é uma data"},
        {"blank line", QString(), "Posições 81-98 (DATA_ABASTECIMENTO): \" \""},
        {"blank company", changed(52, QStringLiteral("   ")),
         "Posições 52-54 (CODIGO_EMPRESA): \"   \" não é um número."},
        {"company in letters", changed(52, QStringLiteral("ABC")),
         "(CODIGO_EMPRESA): \"ABC\" não é um número."},
        {"day that does not exist", changed(81, QStringLiteral("31/02/2024")),
         "\"31/02/2024 07:01:10\" não é uma data"},
        {"hour 25", changed(91, QStringLiteral("25:00:00")), "não é uma data e hora válida"},
        {"attendant past 64 bits", changed(99, QStringLiteral("9999999999999999999")),
         "(CODIGO_FRENTISTA): \"9999999999999999999\" não é um código numérico"},
        {"blank attendant", changed(99, QString(19, u' ')), "(CODIGO_FRENTISTA)"},
        {"NUL byte", changed(40, QString(QChar(0))), "Posição 40: caractere de controle (código 0)"},
        {"C1 control", changed(5, QString(QChar(0x81))), "Posição 5: caractere de controle (código 129)"},
    };
    // refusal runs a second time only to print the actual message when the match fails.
    for (const auto& c : cases)
        EXPECT_TRUE(refusal(c.line).contains(QString::fromUtf8(c.message)))
            << c.name << ": " << refusal(c.line).toStdString();
}
