#pragma once

#include <QLabel>

#include "platform/ui/data/FieldLink.h"

namespace epta {

// Under a grid of supply lines: the whole message of the current line, each of its messages (kept apart by
// line breaks) on a line of its own and wrapped at the strip's width, so the reason a line is red reads at
// a glance instead of at the far right of the grid. It follows the current row, grows with the message
// (never scrolls) and keeps at least one line's height, so the grid above does not jump between rows with
// and without a message. The text can be selected and copied.
//   auto* strip = new epta::LineMessageStrip(parent);
//   strip->bind(&dsImportacaoItem, QStringLiteral("MENSAGEM_ERRO"));
class LineMessageStrip : public QLabel, public ui::FieldBinding {
    Q_OBJECT
public:
    explicit LineMessageStrip(QWidget* parent = nullptr);
};

}  // namespace epta
