/*
 * Reads the host's command line with Qt's parser: the database, user, language, company, window
 * mode, script, screenshot and plug-in library, each with its default where it has one. Any parse
 * error, --help, an out-of-range language or company, or a blank user is reported on stderr and
 * gives no options. Otherwise, file paths are made absolute against the current directory, and
 * whether --database was given decides what happens to a missing file.
 */
#include "HostOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "platform/db/postgres/PostgresDriver.h"

namespace {

// A whole number in [low, high], or none.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool number = false;
    // toInt fails on non-numeric text or on overflow, which makes the value none rather than zero.
    const int value = text.toInt(&number);
    if (!number || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HostOptions> parseHostOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Loads the fuel-supply integration plug-in as the ERP does and opens its window on an "
                       "ERP database."));
    parser.addHelpOption();
    // Defaults to the demo database path built into the program.
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("ERP database: a file, or a server's URI (postgresql://user@host/erp)."),
        QStringLiteral("PATH|URI"), QStringLiteral(NUBRA_DEMO_DATABASE));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Database user."),
                                  QStringLiteral("NAME"), QStringLiteral("OPERADOR"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("1|2|3"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"),
                                      QStringLiteral("Open the window modeless and run until it is closed."));
    const QCommandLineOption script(
        QStringLiteral("script"), QStringLiteral("Drive the windows with a script."), QStringLiteral("FILE"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window as PNG once the script has run."),
                                        QStringLiteral("FILE"));
    // Defaults to the library beside the executable, so the value is already absolute.
    const QCommandLineOption plugin(
        QStringLiteral("library"), QStringLiteral("The plug-in's shared library."), QStringLiteral("PATH"),
        QCoreApplication::applicationDirPath() + QStringLiteral("/libnubra_epta.so"));
    parser.addOptions({database, user, language, company, modeless, script, screenshot, plugin});

    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n";
        return std::nullopt;
    }
    // The help option is only recorded by parse(); it is printed here and then gives none, so the
    // caller stops.
    if (parser.isSet(QStringLiteral("help"))) {
        err << parser.helpText();
        return std::nullopt;
    }
    const std::optional<int> languageNumber = numberIn(parser.value(language), 1, 3);
    // For example, "0" or "10000" give none and are refused below.
    const std::optional<int> companyNumber = numberIn(parser.value(company), 1, 9999);
    // A user of only spaces counts as missing; the trimmed name is the one that is kept.
    if (!languageNumber || !companyNumber || parser.value(user).trimmed().isEmpty()) {
        err << "--language takes 1, 2 or 3; --company a company number; --user a name\n";
        return std::nullopt;
    }
    // Empty values stay empty instead of turning into the current directory, so an unset script or
    // screenshot stays unset.
    const auto absolute = [](const QString& path) {
        return path.isEmpty() ? path : QDir().absoluteFilePath(path);
    };
    const QString databaseName = parser.value(database);
    // A URI is kept as typed because it is not a path. An explicit --database gets Refuse, while
    // the default path gets CreateDemo.
    return HostOptions{db::postgres::isConnectionUri(databaseName) ? databaseName : absolute(databaseName),
                       parser.isSet(database) ? MissingDatabase::Refuse : MissingDatabase::CreateDemo,
                       parser.value(user).trimmed(),
                       *languageNumber,
                       *companyNumber,
                       parser.isSet(modeless),
                       absolute(parser.value(script)),
                       absolute(parser.value(screenshot)),
                       absolute(parser.value(plugin))};
}
