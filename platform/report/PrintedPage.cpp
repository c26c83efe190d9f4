/*
 * Finds printed bands and items by name with linear scans; every result points into the page's own
 * vectors and is not a copy.
 */
#include "platform/report/PrintedPage.h"

namespace report {

const PrintedItem* PrintedBand::item(const QString& itemName) const {
    for (const PrintedItem& printed : items)
        if (printed.name == itemName) return &printed;
    return nullptr;
}

std::vector<const PrintedBand*> PrintedPage::bandsNamed(const QString& bandName) const {
    std::vector<const PrintedBand*> named;
    for (const PrintedBand& band : bands)
        if (band.name == bandName) named.push_back(&band);
    return named;
}

// Bands are searched top to bottom, so a name repeated in several detail rows yields the item of
// the first row.
const PrintedItem* PrintedPage::item(const QString& itemName) const {
    for (const PrintedBand& band : bands)
        if (const PrintedItem* found = band.item(itemName)) return found;
    return nullptr;
}

}  // namespace report
