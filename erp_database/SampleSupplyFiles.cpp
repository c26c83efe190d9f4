#include "SampleSupplyFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/db/DatabaseError.h"

namespace erp {

namespace {

// One sample refuelling; the other fields of the record are filled in by sampleRecord. The registers these
// values meet are those of demo_data.sql (company 1 is the import's company).
struct SampleLine {
    const char* file;
    const char* plate;      // 7 characters, as EPTA writes it after a 3-character prefix
    const char* company;    // 3 digits
    const char* product;    // EPTA product code, 3 characters
    const char* date;       // dd/mm/yyyy
    int attendant;          // employee code
    const char* quantity;   // 11 characters, as written in the file
    const char* driverCpf;  // zero-padded to 14 digits
};

constexpr const char* kValid = "abastecimentos_validos.txt";
constexpr const char* kWithErrors = "abastecimentos_com_erros.txt";
constexpr const char* kBadQuantity = "abastecimentos_quantidade_invalida.txt";
constexpr const char* kBadDate = "abastecimentos_data_invalida.txt";

constexpr SampleLine kSampleLines[] = {
    // Every line valid: the import ends in 'I' and processing books three requisitions
    // (the second one to the trailer PQR 6S78, the target vehicle of DEF 4G56).
    {kValid, "ABC1D23", "001", "001", "04/03/2024", 701, "0000150,500", "00012345678909"},
    {kValid, "DEF4G56", "001", "002", "04/03/2024", 702, "0000080,250", "00098765432100"},
    {kValid, "ABC1D23", "001", "003", "05/03/2024", 701, "0000020,000", "00012345678909"},

    // One valid line, then one line per failing validation; the import ends in 'P'.
    {kWithErrors, "ABC1D23", "001", "001", "06/03/2024", 701, "0000120,000", "00012345678909"},
    // company 2 in an import of company 1
    {kWithErrors, "ABC1D23", "002", "001", "06/03/2024", 701, "0000110,000", "00012345678909"},
    // plate XYZ 9A99 has no plate parameter
    {kWithErrors, "XYZ9A99", "001", "001", "06/03/2024", 702, "0000045,000", "00098765432100"},
    // plate GHI 7J89: its account needs a cost object, none is set
    {kWithErrors, "GHI7J89", "001", "001", "06/03/2024", 702, "0000060,000", "00098765432100"},
    // product 999 has no mapping ("Material De"; the plate is not parameterised for it either)
    {kWithErrors, "ABC1D23", "001", "999", "07/03/2024", 701, "0000010,000", "00012345678909"},
    // product 004 is mapped without a target material ("Material Para"; no plate parameter either)
    {kWithErrors, "ABC1D23", "001", "004", "07/03/2024", 701, "0000002,000", "00012345678909"},
    // attendant 703 was dismissed
    {kWithErrors, "DEF4G56", "001", "002", "07/03/2024", 703, "0000090,000", "00098765432100"},
    // company, plate, mapping and attendant all fail (the movement type too, once it is cleared)
    {kWithErrors, "XYZ9A99", "002", "999", "07/03/2024", 703, "0000030,000", "00012345678909"},

    // Valid for the import, but processing refuses the second line's quantity and books nothing.
    {kBadQuantity, "ABC1D23", "001", "001", "08/03/2024", 701, "0000100,000", "00012345678909"},
    {kBadQuantity, "DEF4G56", "001", "002", "08/03/2024", 702, "    ABC    ", "00098765432100"},

    // The second record's date does not exist: the import stops there, keeping the first line, in 'P'.
    {kBadDate, "ABC1D23", "001", "001", "09/03/2024", 701, "0000070,000", "00012345678909"},
    {kBadDate, "DEF4G56", "001", "002", "31/02/2024", 702, "0000070,000", "00098765432100"},
};

QString zeroPadded(qint64 value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Unit price and total as a Brazilian workstation writes them (decimal comma); zero for an unreadable
// quantity.
QString totalValue(const char* quantity, double unitPrice) {
    bool isNumber = false;
    const double amount = QString::fromLatin1(quantity)
                              .trimmed()
                              .replace(QLatin1Char(','), QLatin1Char('.'))
                              .toDouble(&isNumber);
    const double total = isNumber ? amount * unitPrice : 0.0;
    return QStringLiteral("%1")
        .arg(total, 10, 'f', 2, QLatin1Char('0'))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// The record of one sample line: the fields in file order, each exactly as wide as the layout says.
QString sampleRecord(const SampleLine& line, int sequence) {
    constexpr double kUnitPrice = 5.899;
    const struct {
        QString value;
        int width;
    } fields[] = {
        {QStringLiteral("1"), 1},                                           // not read
        {QStringLiteral("VEI") + QLatin1String(line.plate), 10},            // vehicle identification
        {zeroPadded(120000 + 350 * sequence, 10), 10},                      // odometer
        {zeroPadded(3400 + 7 * sequence, 10), 10},                          // hour meter
        {QStringLiteral("EPTA-%1").arg(zeroPadded(sequence, 6)), 20},       // customised identifier
        {QLatin1String(line.company), 3},                                   // company
        {QStringLiteral("001"), 3},                                         // branch
        {QStringLiteral("00001"), 5},                                       // station
        {QStringLiteral("00002"), 5},                                       // tank
        {QStringLiteral("00003"), 5},                                       // pump
        {QStringLiteral("00004"), 5},                                       // nozzle
        {QLatin1String(line.product), 3},                                   // product
        {QLatin1String(line.date), 10},                                     // date
        {QStringLiteral("07:%1:10").arg(zeroPadded(sequence % 60, 2)), 8},  // time
        {zeroPadded(line.attendant, 19), 19},                               // attendant
        {QLatin1String(line.quantity), 11},                                 // quantity
        {QStringLiteral("00011122233396"), 14},                             // attendant's CPF
        {QLatin1String(line.driverCpf), 14},                                // driver's CPF
        {QStringLiteral("05,899"), 6},                                      // unit price
        {totalValue(line.quantity, kUnitPrice), 10},                        // total value
        {zeroPadded(45000 + sequence, 10), 10},                             // receipt number
        {zeroPadded(1234500 + 100 * sequence, 20), 20},                     // pump totaliser
    };
    QString record;
    for (const auto& field : fields) {
        Q_ASSERT(field.value.size() <= field.width);
        record += field.value.leftJustified(field.width, QLatin1Char(' '), true);
    }
    return record;
}

}  // namespace

QStringList writeSampleSupplyFiles(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw db::DatabaseError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(folder));
    QStringList names;
    QMap<QString, QByteArray> contents;
    int sequence = 0;
    for (const SampleLine& line : kSampleLines) {
        const QString name = QLatin1String(line.file);
        if (!names.contains(name)) names.append(name);
        contents[name] += sampleRecord(line, ++sequence).toLatin1() + "\r\n";
    }
    for (const QString& name : std::as_const(names)) {
        QSaveFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents[name]) != contents[name].size() ||
            !file.commit())
            throw db::DatabaseError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                        .arg(file.fileName(), file.errorString()));
    }
    return names;
}

}  // namespace erp
