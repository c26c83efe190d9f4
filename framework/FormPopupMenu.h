#pragma once

#include <QMenu>
#include <QWidget>

// Makes `menu` the window's right-click menu: it opens wherever a right click inside the window is not taken
// by a control's own menu.
inline void setFormPopupMenu(QWidget& window, QMenu& menu) {
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, &menu,
                     [&window, &menu](const QPoint& position) { menu.popup(window.mapToGlobal(position)); });
}
