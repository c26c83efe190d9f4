#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace ui {

// The translation of the grids' own texts (the "no data" line, the filter box, menus of the column headers),
// read from a file of translations:
//
//   ; one section per language, in the file's order (index 0, 1, ...); key = text id, value = the text
//   [English]
//   NoDataToDisplay=<No data to display>
//   [Portuguese]
//   NoDataToDisplay=<Nenhum dado para exibir>
//
// UTF-8; lines starting with ';' or '#' and empty lines are skipped; blanks around keys and values are
// dropped.
//
// The grids ask gridText(id, fallback): the active localiser's text for the id in its selected language, or
// the fallback (the grid's built-in English text) when no localiser is active or it has no such text.
class GridLocalizer {
public:
    // The file is missing, cannot be read or is malformed; the message names the file (and line).
    struct FileError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    GridLocalizer() = default;
    ~GridLocalizer();
    GridLocalizer(const GridLocalizer&) = delete;
    GridLocalizer& operator=(const GridLocalizer&) = delete;

    // Replaces the translations with the file's; throws FileError, leaving the previous ones in place.
    void loadFromFile(const QString& path);

    QStringList languages() const;  // section names, in file order
    // The language whose texts are used, counted from 0; an index without a section gives no texts.
    void setLanguageIndex(int index) { m_languageIndex = index; }
    int languageIndex() const { return m_languageIndex; }

    // Makes this the localiser the grids read (one at a time; the last activated wins).
    void activate();
    void deactivate();
    bool isActive() const;

    QString text(const QString& id, const QString& fallback) const;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    std::vector<Language> m_languages;
    int m_languageIndex = 0;
};

// The text the grids show for `id`: translated by the active localiser, else `fallback`.
QString gridText(const QString& id, const QString& fallback);

// The name of the grids' translation file, kept beside the host program.
inline constexpr char kGridTranslationFileName[] = "traducaodevexpress.ini";

// Loads `folder`/traducaodevexpress.ini into `localizer`, selects language index 1 and activates it. Without
// the file nothing happens and false is returned (the grids keep their own texts); a file that cannot be read
// throws GridLocalizer::FileError, for the caller to report.
bool loadGridTranslation(GridLocalizer& localizer, const QString& folder);

}  // namespace ui
