#pragma once

#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/report/BandReport.h"
#include "platform/ui/app/PrintableDocument.h"
#include "platform/ui/app/ScriptedDesktop.h"

// The pages of the report that `print` hands the scripted desktop, laid out on its page as a PDF lays it
// out.
inline std::vector<report::PrintedPage> layOutPrinted(ui::ScriptedDesktop& desktop,
                                                      const std::function<void()>& print) {
    std::vector<report::PrintedPage> pages;
    desktop.setReportInspector([&pages](ui::PrintableDocument& document) {
        QTemporaryDir folder;
        QPdfWriter device(folder.filePath(QStringLiteral("measure.pdf")));
        device.setPageLayout(document.pageLayout());
        pages = dynamic_cast<report::BandReport&>(document).layOut(device);
    });
    print();
    return pages;
}
