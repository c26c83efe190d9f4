// TO_CHAR, TO_DATE, TO_NUMBER, ROUND and TRUNC masks and texts come from statements the users' filters may
// shape: any mask and any number give a text or nothing, never a crash; a number written with a plain mask
// reads back as itself.
#include <cmath>
#include <cstring>

#include "platform/db/sqlite/OracleFormat_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double number = 0;
    if (size < sizeof number) return 0;
    std::memcpy(&number, data, sizeof number);
    const QString mask = QString::fromUtf8(reinterpret_cast<const char*>(data + sizeof number),
                                           static_cast<qsizetype>(size - sizeof number));
    db::sqlite::formatDayNumber(number, mask);
    db::sqlite::formatNumber(number, mask);
    db::sqlite::parseNumber(mask);
    db::sqlite::readDayNumber(mask, mask, db::DateLanguage::BrazilianPortuguese, QDate(2026, 12, 17));
    db::sqlite::readNumber(mask, mask);
    db::sqlite::roundDayNumber(number, mask, number > 0);
    if (std::isfinite(number) && std::abs(number) < 1e12) {
        const auto text = db::sqlite::formatNumber(number, QStringLiteral("FM999999999990.000000"));
        const auto back = text ? db::sqlite::parseNumber(*text) : std::nullopt;
        if (!back || std::abs(*back - number) > 1e-6 * std::max(1.0, std::abs(number))) __builtin_trap();
    }
    return 0;
}
