#include "PrintableDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <stdexcept>

namespace ui {

void writePdf(PrintableDocument& document, const QString& path) {
    QFile::remove(path);
    QPdfWriter writer(path);
    writer.setTitle(document.documentTitle());
    writer.setCreator(QStringLiteral("NUBRA - Sistemas Corporativos"));
    writer.setPageLayout(document.pageLayout());
    document.paintPages(writer);
    // QPdfWriter reports no failure of its own: a file that was not written is the only sign.
    if (!QFileInfo::exists(path))
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo PDF %1").arg(path).toStdString());
}

}  // namespace ui
