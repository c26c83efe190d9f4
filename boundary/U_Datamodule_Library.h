#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

#include "platform/db/Database.h"
#include "platform/ui/i18n/GridLocalizer.h"
#include "platform/ui/i18n/LanguageDispatcher.h"
#include "platform/ui/look/StyleRepository.h"

namespace boundary {

// The name every query of the library gives its database; it resolves, without regard to case, to
// Database1 of the library's data module.
inline const QString kDataBaseName = QStringLiteral("Data_Base");

// Pictures of one size, drawn with their transparent parts left out. The module's lists hold pictures for
// screens of the host ERP; the library's own screens use none, so they start empty.
struct ImageList {
    QSize imageSize;
    QList<QPixmap> images;
};

}  // namespace boundary

// The library's one non-visual container: the database component every query of the library runs on, the
// language dispatcher the translated windows link to, the grids' translation and the shared grid styles.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    // `hostProgramFolder` is where the grids' translation file is looked for; empty means the folder of the
    // running program (the host's).
    explicit TDataModule_Library(QObject* parent = nullptr, const QString& hostProgramFolder = {});

    // The language of every translated window: 1 Portuguese (until DBSync sets the host's), 2 Spanish,
    // 3 English.
    ui::LanguageDispatcher siLangDispatcher_Main;

    // The library's connection. DBSync attaches it to the host's handle and replaces its parameter list;
    // it opens a connection of its own only when used without a handle. The data-access layer never
    // prompts for a login and has one session, so LoginPrompt false and SessionName "Default" need no
    // setting here.
    db::Database Database1;

    boundary::ImageList imageListVeiculos{{256, 150}, {}};
    boundary::ImageList ImageListCheckListVeiculos{{256, 150}, {}};
    boundary::ImageList ImageListPneus{{48, 70}, {}};

    // The grids' own texts, translated when "traducaodevexpress.ini" lies beside the host program.
    ui::GridLocalizer cxLocalizer;

    // cxStyle1 … cxStyle23 (Main_StyleRepository.style(n)) and the style sheets of the table views (Default)
    // and the banded table views (Default2).
    const ui::StyleRepository Main_StyleRepository;
    const ui::GridStyleSheet& Default = Main_StyleRepository.tableSheet();
    const ui::GridStyleSheet& Default2 = Main_StyleRepository.bandedSheet();

    // Runs after Database1 opened a connection of its own: enables the role NUBRA_USER, sets the session's
    // language parameters and its company ("DEFAULT COMPANY" of Sender's parameter list, 1 when missing or
    // not a number). A failure leaves no connection behind (the data-access layer closes it).
    void Database1AfterConnect(db::Database& Sender);

    // The module's creation handler (run by the constructor): loads the grids' translation file from the host
    // program's folder and selects its second language. Without the file the grids keep their own texts; a
    // file that cannot be read is reported to the application's exception handling and the module goes on
    // without it.
    void DataModuleCreate();

    // Makes codigo_empresa the current company of the database session.
    void SetEmpresa(double codigo_empresa);

private:
    QString m_hostProgramFolder;
};

// The single instance, created by the library's load sequence and destroyed by LibExit.
extern TDataModule_Library* DataModule_Library;
