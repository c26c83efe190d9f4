#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

namespace ui {

// A document the desktop can preview, print or save: a report of the library. The desktop prepares a device
// with the document's page layout (a printer, a preview, a PDF file) and asks the document to paint itself.
class PrintableDocument {
public:
    virtual ~PrintableDocument() = default;

    // The title of the preview window and of the print job.
    virtual QString documentTitle() const = 0;
    // Paper, orientation and margins.
    virtual QPageLayout pageLayout() const = 0;
    // Paints every page on `device`, already set to pageLayout(), from the top-left corner of its printable
    // area; each page after the first starts with device.newPage().
    virtual void paintPages(QPagedPaintDevice& device) = 0;
};

// Writes the document into a PDF file at `path` (replaced if it exists). Fails with the reason when the
// file cannot be written.
void writePdf(PrintableDocument& document, const QString& path);

}  // namespace ui
