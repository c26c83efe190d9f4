#include "StoredSupplyFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace epta {

namespace {

constexpr qsizetype kLongestName = 200;

// What the supply files are: text. Anything else is shown as text, never run.
bool isPlainTextExtension(const QString& extension) {
    static const QStringList kPlainText{u"txt"_s, u"text"_s, u"csv"_s, u"log"_s};
    return kPlainText.contains(extension, Qt::CaseInsensitive);
}

// The last component of a path-like text, with what no file system takes left out.
QString fileNameComponent(const QString& text) {
    static const QString kForbidden = u"<>:\"|?*"_s;
    QString name = text.section(QRegularExpression(u"[/\\\\]"_s), -1);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || kForbidden.contains(c); });
    name = name.trimmed();
    while (name.endsWith(u'.')) name.chop(1);  // Windows drops trailing dots; "." and ".." end empty
    return name.left(kLongestName);
}

}  // namespace

QString storedFileName(const QString& name, const QString& extension) {
    const QString base = fileNameComponent(name);
    if (base.isEmpty()) return {};
    const QString cleanExtension = fileNameComponent(extension);
    if (cleanExtension.isEmpty()) return base;
    return base + u'.' + (isPlainTextExtension(cleanExtension) ? cleanExtension : u"txt"_s);
}

QString writePrivateFile(const QString& folder, const QString& fileName, const QString& text) {
    const QString path = QDir(folder).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(file.errorString().toStdString());
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error(file.errorString().toStdString());
    const QByteArray content = text.toUtf8();
    if (file.write(content) != content.size() || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
    return path;
}

}  // namespace epta
