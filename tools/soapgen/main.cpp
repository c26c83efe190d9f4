// nubra-soapgen: turns a contract catalogue into the C++ data classes, interfaces and registration code of
// a binding module, at build time.
//
//     nubra-soapgen <catalogue> <output-directory> [imported-catalogue...]
//
// Writes <module>.h and <module>.cpp; a file whose content would not change is left alone, so the build
// recompiles only what a catalogue change touches.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>

#include "Catalogue.h"
#include "Emitter.h"

namespace {

void writeIfChanged(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return;
    existing.close();
    QFile output(path);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(bytes) != bytes.size()) {
        throw std::runtime_error(QStringLiteral("%1 cannot be written").arg(path).toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: nubra-soapgen <catalogue> <output-directory> [imported-catalogue...]\n");
        return 2;
    }
    try {
        // Imports are read first: the catalogue may use their templates and operation groups.
        std::vector<soapgen::Catalogue> imports;
        for (int i = 3; i < argc; ++i)
            imports.push_back(soapgen::parseCatalogue(QString::fromLocal8Bit(argv[i])));
        const soapgen::Catalogue catalogue =
            soapgen::parseCatalogue(QString::fromLocal8Bit(argv[1]), imports);
        const soapgen::Generated generated = soapgen::generate(catalogue, imports);
        const QDir output(QString::fromLocal8Bit(argv[2]));
        if (!output.mkpath(QStringLiteral(".")))
            throw std::runtime_error("the output directory cannot be made");
        writeIfChanged(output.filePath(catalogue.module + QStringLiteral(".h")), generated.header);
        writeIfChanged(output.filePath(catalogue.module + QStringLiteral(".cpp")), generated.source);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nubra-soapgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
