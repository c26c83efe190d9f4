/*
 * Parses an INI-like translation file into per-language sections of id-to-text pairs, and keeps
 * one process-wide pointer to the localiser the grids read. loadFromFile builds the sections in a
 * local vector and moves them in only once the whole file has parsed, so a thrown FileError leaves
 * the old ones in place. gridText goes through whichever localiser was activated last, and the
 * destructor clears that pointer if it still points here.
 */
#include "GridLocalizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace ui {

namespace {

// Not owned; only deactivate clears it, and the destructor calls deactivate.
const GridLocalizer* s_active = nullptr;

GridLocalizer::FileError fileError(const QString& message) {
    return GridLocalizer::FileError(message.toStdString());
}

}  // namespace

GridLocalizer::~GridLocalizer() {
    deactivate();
}

void GridLocalizer::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(QStringLiteral("Não foi possível ler o arquivo de tradução \"%1\": %2")
                            .arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    // readAll does not report failure itself, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError)
        throw fileError(QStringLiteral("Não foi possível ler o arquivo de tradução \"%1\": %2")
                            .arg(path, file.errorString()));

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(content);
    // A decoding error rejects the whole file instead of keeping replacement characters.
    if (decoder.hasError())
        throw fileError(QStringLiteral("O arquivo de tradução \"%1\" não está em UTF-8.").arg(path));

    std::vector<Language> languages;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Counting starts at 1, so the error message names the line the way an editor counts it.
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A header such as "[ English ]" opens section "English"; the key lines after it go
            // into that section.
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A key line before any section, a line without '=', or one starting with '=' (empty key)
        // is malformed.
        if (equals <= 0 || languages.empty())
            throw fileError(
                QStringLiteral("Linha %1 inválida no arquivo de tradução \"%2\".").arg(number).arg(path));
        // A repeated key in a section overwrites the earlier value; the value keeps any further
        // '=' signs.
        languages.back().texts.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    m_languages = std::move(languages);
}

QStringList GridLocalizer::languages() const {
    QStringList names;
    for (const Language& language : m_languages) names << language.name;
    return names;
}

void GridLocalizer::activate() {
    s_active = this;
}

void GridLocalizer::deactivate() {
    if (s_active == this) s_active = nullptr;
}

bool GridLocalizer::isActive() const {
    return s_active == this;
}

QString GridLocalizer::text(const QString& id, const QString& fallback) const {
    // An out-of-range index yields the fallback; this includes the default 0 when the file had no
    // sections.
    if (m_languageIndex < 0 || m_languageIndex >= static_cast<int>(m_languages.size())) return fallback;
    return m_languages[static_cast<size_t>(m_languageIndex)].texts.value(id, fallback);
}

QString gridText(const QString& id, const QString& fallback) {
    return s_active ? s_active->text(id, fallback) : fallback;
}

bool loadGridTranslation(GridLocalizer& localizer, const QString& folder) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kGridTranslationFileName));
    if (!QFileInfo::exists(path)) return false;
    localizer.loadFromFile(path);
    // Index 1 is the file's second section.
    localizer.setLanguageIndex(1);
    localizer.activate();
    return true;
}

}  // namespace ui
