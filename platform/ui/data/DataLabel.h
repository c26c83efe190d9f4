#pragma once

#include <QLabel>

#include "FieldLink.h"

namespace ui {

// A read-only text showing one field of the current record of a data source.
class DataLabel : public QLabel {
    Q_OBJECT
public:
    explicit DataLabel(QWidget* parent = nullptr);

    void bind(db::DataSource* source, const QString& fieldName) { m_link.bind(source, fieldName); }
    db::DataSource* dataSource() const { return m_link.dataSource(); }
    const QString& fieldName() const { return m_link.fieldName(); }

private:
    FieldLink m_link;
};

}  // namespace ui
