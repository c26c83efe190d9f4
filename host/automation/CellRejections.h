#pragma once

#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace ui {
class GridColumn;
}
Q_DECLARE_OPAQUE_POINTER(ui::GridColumn*)

namespace automation {

// Hears the values a grid's model refuses while it lives. The library's grid models announce them with the
// signal valueRejected(ui::GridColumn*, QString), found here by name.
class CellRejections : public QObject {
    Q_OBJECT
public:
    explicit CellRejections(QAbstractItemModel& model);

    bool heard() const { return m_heard; }
    const QString& text() const { return m_text; }

public Q_SLOTS:
    void valueRejected(ui::GridColumn* column, const QString& text);

private:
    bool m_heard = false;
    QString m_text;
};

}  // namespace automation
