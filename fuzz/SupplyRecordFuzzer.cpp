// Supply files come from the fuel stations' automation: any bytes give records or a clear refusal, never a
// crash. A record read whole keeps every text field exactly as its slice, and the text the import stores
// cuts back into the same records.
#include "boundary/LibraryError.h"
#include "fuel_integration/SupplyFile.h"
#include "fuel_integration/SupplyRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = epta::decodeSupplyText(QByteArrayView(data, qsizetype(size)));
    const QList<QStringView> lines = epta::supplyLines(epta::trimSupplyText(text));
    for (QStringView line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n')) __builtin_trap();
        try {
            const auto values = epta::readSupplyRecord(line);
            for (size_t i = 0; i < values.size(); ++i) {
                const epta::SupplyField& field = epta::supplyLayout()[i];
                if (field.kind != epta::SupplyFieldKind::Text || values[i].isNull()) continue;
                if (values[i].toString() != line.mid(field.first - 1, field.length).toString())
                    __builtin_trap();
            }
        } catch (const LibraryError&) {
        }
    }
    const QByteArray stored = epta::storedSupplyText(lines);
    const QList<QByteArrayView> again = epta::storedSupplyLines(stored);
    if (again.size() != lines.size()) __builtin_trap();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (epta::storedSupplyLine(again[i]) != lines[i]) __builtin_trap();
    return 0;
}
