#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <vector>

// The page boxes of a PDF file as Qt writes it (one /MediaBox per page object), in points.
inline std::vector<QSizeF> pdfPageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\])"));
    std::vector<QSizeF> sizes;
    for (auto match = mediaBox.globalMatch(content); match.hasNext();) {
        const auto box = match.next();
        sizes.emplace_back(box.captured(3).toDouble() - box.captured(1).toDouble(),
                           box.captured(4).toDouble() - box.captured(2).toDouble());
    }
    return sizes;
}
