#pragma once

#include <QLabel>

#include "FieldLink.h"

namespace ui {

// A read-only text showing one field of the current record of a data source.
class DataLabel : public QLabel, public FieldBinding {
    Q_OBJECT
public:
    explicit DataLabel(QWidget* parent = nullptr);

private:
};

}  // namespace ui
