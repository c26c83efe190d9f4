/*
 * Keeps each element of a band in its own allocation, so a pointer returned by add stays valid as
 * the vector grows, and builds the report's fonts.
 */
#include "platform/report/ReportBand.h"

#include <algorithm>

namespace report {

Element* Band::add(Element element) {
    m_elements.push_back(std::make_unique<Element>(std::move(element)));
    return m_elements.back().get();
}

// Compares addresses only; a pointer this band does not hold removes nothing, and the removed
// element is destroyed with its unique_ptr.
void Band::remove(Element* element) {
    std::erase_if(m_elements,
                  [element](const std::unique_ptr<Element>& held) { return held.get() == element; });
}

Element* Band::find(const QString& name) const {
    const auto found =
        std::find_if(m_elements.begin(), m_elements.end(),
                     [&name](const std::unique_ptr<Element>& held) { return held->name == name; });
    return found == m_elements.end() ? nullptr : found->get();
}

// Starts at 0, so an element lying wholly left of the band's origin still gives 0.
double Band::rightMostEdge() const {
    double right = 0;
    for (const auto& element : m_elements) right = std::max(right, element->box.right());
    return right;
}

QFont reportFont(double pointSize, bool bold, bool italic) {
    // Arial where it is installed; otherwise the closest sans-serif face (Liberation Sans, DejaVu Sans).
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace report
