/*
 * Shows a field's date in a masked line edit and writes it back. The link's changed signal runs
 * showField, which sets the text through setDate. Typing or a calendar pick marks the entry
 * modified. commit, handed to the exit handling when the focus goes, checks that text and writes
 * it. Because setText clears the modified flag, text put in by setDate counts as unchanged.
 */
#include "DataDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QPainter>
#include <QPainterPath>

#include "DataInputError.h"
#include "TextInput.h"

namespace ui {

namespace {

// The drop-down arrow of the calendar button.
QIcon dropDownArrow() {
    // Draws a downward triangle through (2,4), (10,4) and (6,9) on a transparent 12 by 12 pixmap.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 4);
    arrow.lineTo(10, 4);
    arrow.lineTo(6, 9);
    painter.fillPath(arrow, QColor(64, 64, 64));
    return QIcon(pixmap);
}

}  // namespace

DataDateEdit::DataDateEdit(QWidget* parent) : QLineEdit(parent), ExitHandling(this) {
    // Each 9 is an optional digit, so the mask lets a day or month be left partly blank.
    setInputMask(QStringLiteral("99/99/9999;_"));
    QAction* calendar = addAction(dropDownArrow(), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("calendar"));
    connect(calendar, &QAction::triggered, this, &DataDateEdit::showCalendar);
    connect(&m_link, &FieldLink::changed, this, &DataDateEdit::showField);
}

QSize DataDateEdit::sizeHint() const {
    constexpr int kFrameAndButton = 36;  // frame, margins and the trailing calendar button
    QSize hint = QLineEdit::sizeHint();
    // Width of a full date plus the frame and button; a date 70 pixels wide gives a hint of 106.
    hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + kFrameAndButton);
    return hint;
}

bool DataDateEdit::isBlank() const {
    // True when nothing but separators or spaces remains.
    return text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

QDate DataDateEdit::date() const {
    return readDate(displayText());
}

void DataDateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? dateText(date) : QString());
}

void DataDateEdit::showField() {
    if (!m_link.dataSource()) return;
    const db::Field* field = m_link.field();
    // No field (closed query or unknown name) clears the text.
    setDate(field ? field->asDateTime().date() : QDate());
}

void DataDateEdit::commit() {
    if (!isModified()) return;
    const QDate typed = date();
    if (!isBlank() && !typed.isValid())
        throw DataInputError(QStringLiteral("'%1' não é uma data válida").arg(text()));
    if (m_link.dataSource()) m_link.write(typed.isValid() ? QVariant(dateText(typed)) : QVariant());
    // Rewrites the text in its normal form and, through setText, clears the modified flag.
    setDate(typed);
}

void DataDateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_exit.focusLost(*event, [this] { commit(); });
}

void DataDateEdit::showCalendar() {
    if (isReadOnly()) return;
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (date().isValid()) calendar->setSelectedDate(date());
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& picked) {
        setDate(picked);
        // setDate has just cleared the flag; without this, commit would skip the picked date.
        setModified(true);
        calendar->close();
        setFocus(Qt::PopupFocusReason);
    });
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
}

}  // namespace ui
