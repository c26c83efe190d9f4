#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace report {

// What an element of a band prints.
enum class ElementKind {
    Text,           // `text`
    DataText,       // the value of the data set's field `field` in the row printed, on one line
    Memo,           // the field's text wrapped at words over as many lines as it needs (the band grows)
    Image,          // `image` stretched to the box
    Line,           // a horizontal line along the top of the box, `lineWidth` points thick
    PrintDateTime,  // the moment printing began, in the Qt format `text` ("dd/MM/yyyy hh:mm:ss")
    PageNumber,     // the number of the page
};

// One element of a band. Positions and sizes are millimetres from the band's top-left corner; a text
// element whose width is 0 takes the width its text needs.
struct Element {
    QString name{};
    ElementKind kind = ElementKind::Text;
    QRectF box{};
    QString text{};
    QString field{};
    QFont font{};
    Qt::Alignment alignment = Qt::AlignLeft;
    // Right-aligned to the band: the element ends at the band's right edge, wherever its left is.
    bool alignToBandRight = false;
    QImage image{};
    double lineWidth = 0.75;  // points
    bool enabled = true;
    int tag = 0;  // free for the report's own use
};

// A horizontal strip of a report page: page header and footer, column header, one detail per row.
class Band {
public:
    explicit Band(QString name, double height = 0) : m_name(std::move(name)), m_height(height) {}

    const QString& name() const { return m_name; }
    // The designed height; a detail band with a memo grows beyond it.
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    // The band's background; transparent by default.
    QColor background() const { return m_background; }
    void setBackground(const QColor& colour) { m_background = colour; }
    // A thin line along the band's top edge.
    bool frameTop() const { return m_frameTop; }
    void setFrameTop(bool frame) { m_frameTop = frame; }

    // Adds an element; the band owns it and the pointer stays valid until the element is removed.
    Element* add(Element element);
    void remove(Element* element);
    Element* find(const QString& name) const;
    const std::vector<std::unique_ptr<Element>>& elements() const { return m_elements; }
    // The right edge of the right-most element (0 in an empty band).
    double rightMostEdge() const;

private:
    QString m_name;
    double m_height;
    QColor m_background = Qt::transparent;
    bool m_frameTop = false;
    std::vector<std::unique_ptr<Element>> m_elements;
};

// A font of the report: family and size in points.
QFont reportFont(double pointSize, bool bold = false, bool italic = false);

// Millimetres from screen pixels at 96 dpi, the unit in which grids give their widths.
constexpr double kMillimetresPerPixel = 25.4 / 96.0;

}  // namespace report
