#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

#include "EditMask.h"

namespace ui {

class GridView;

enum class SortOrder { None, Ascending, Descending };

// A typed cell value on its way to the field. The column's validation handler may change the value, or refuse
// it with a text for the user (an empty text when the handler has told the user itself); a refused value is
// not written and the field keeps what it held. It may also ask for the row to be posted once the value is
// written.
struct CellValidation {
    QVariant value;  // the typed text, null for an emptied cell
    QString errorText;
    bool error = false;
    bool postRow = false;

    void reject(const QString& text) {
        error = true;
        errorText = text;
    }
};

// A column of a grid view: which field it shows, how (caption, width, alignment, band) and how its cells are
// edited (read-only, edit mask, upper case, a button beside the text, validation of typed values).
// Columns are children of their view and carry the names the screens give them (objectName).
class GridColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)  // translated by the window's table
    // Read by name by the host's automation, which has its own copy of these classes.
    Q_PROPERTY(QString fieldName READ fieldName)
    Q_PROPERTY(int index READ index)
public:
    using ValidateHandler = std::function<void(GridColumn& column, CellValidation& validation)>;
    using ButtonClickHandler = std::function<void(GridColumn& column)>;

    GridColumn(GridView& view, const QString& fieldName);

    GridView& view() const { return m_view; }
    int index() const;  // position among the view's columns

    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& fieldName);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int width() const { return m_width; }
    void setWidth(int width);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Cell text alignment; unset, numbers go right and everything else left.
    std::optional<Qt::Alignment> alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // Caption alignment; unset, the caption takes the side of the cells (QueryTableModel::captionAlignment).
    std::optional<Qt::Alignment> headerAlignment() const { return m_headerAlignment; }
    void setHeaderAlignment(Qt::Alignment alignment);
    SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(SortOrder order);
    // Index of the band the column sits in (banded views); -1 for none.
    int band() const { return m_band; }
    void setBand(int band);

    const EditMask& editMask() const { return m_editMask; }
    void setEditMask(const QString& mask) { m_editMask = EditMask(mask); }
    bool isUpperCase() const { return m_upperCase; }
    void setUpperCase(bool upperCase) { m_upperCase = upperCase; }

    const ValidateHandler& onValidate() const { return m_onValidate; }
    void setOnValidate(ValidateHandler handler) { m_onValidate = std::move(handler); }
    // A column with a button handler edits its cells with a button beside the text (also when read-only).
    const ButtonClickHandler& onButtonClick() const { return m_onButtonClick; }
    void setOnButtonClick(ButtonClickHandler handler) { m_onButtonClick = std::move(handler); }
    bool hasButton() const { return static_cast<bool>(m_onButtonClick); }

Q_SIGNALS:
    void changed();

private:
    GridView& m_view;
    QString m_fieldName;
    QString m_caption;
    int m_width = 64;
    bool m_visible = true;
    bool m_readOnly = false;
    std::optional<Qt::Alignment> m_alignment;
    std::optional<Qt::Alignment> m_headerAlignment;
    SortOrder m_sortOrder = SortOrder::None;
    int m_band = -1;
    EditMask m_editMask;
    bool m_upperCase = false;
    ValidateHandler m_onValidate;
    ButtonClickHandler m_onButtonClick;
};

}  // namespace ui
