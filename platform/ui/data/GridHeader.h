#pragma once

#include <QHeaderView>

namespace ui {

class GridView;

// The column headers of a grid view, painted with the view's header style, with the sort order shown as an
// arrow. When the view has bands, a row of band captions runs above the column captions; it takes no clicks.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(GridView& view);

    int rowHeight() const;
    int bandRowHeight() const;  // 0 without bands
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool inBandRow(const QMouseEvent& event) const;
    void paintBands(QPainter& painter) const;
    void paintBeyondLastColumn(QPainter& painter) const;

    GridView& m_view;
};

}  // namespace ui
