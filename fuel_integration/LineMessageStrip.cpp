#include "LineMessageStrip.h"

#include "platform/ui/widgets/ProgressLog.h"

namespace epta {

namespace {

constexpr int kMargin = 4;

}  // namespace

LineMessageStrip::LineMessageStrip(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // the messages quote texts of the supply file
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setMargin(kMargin);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, QColor(ui::ProgressLog::kRed));  // as the line and the log show it
    setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setMinimumHeight(fontMetrics().lineSpacing() + 2 * (kMargin + frameWidth()));
    // The messages are kept apart by carriage returns, which a label does not break at.
    connect(&m_link, &ui::FieldLink::changed, this, [this] {
        setText(m_link.text().replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'));
    });
}

}  // namespace epta
