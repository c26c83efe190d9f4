// nubra-host: a small stand-in for the ERP program. It opens an ERP database, leaves the session rows,
// loads the plug-in, calls DBSync, Ex_F_IntegracaoEPTA and LibExit, and unloads it. With --script it drives
// the plug-in's real windows from a script (see the README).

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

#include "HostConnection.h"
#include "HostOptions.h"
#include "OpeningFailure.h"
#include "PluginLibrary.h"
#include "automation/ScriptRunner.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PostgresDriver.h"

namespace {

constexpr int kScriptFailed = 1;
constexpr int kCannotStart = 2;

std::vector<automation::Step> readScript(const QString& path) {
    if (path.isEmpty()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw automation::ScriptSyntaxError("cannot read the script " + path.toStdString());
    return automation::parseScript(QString::fromUtf8(file.readAll()));
}

void closeVisibleWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
}

// What a scripted run did to the integration's data, in one closing line. A database that no longer answers
// (the connection was lost during the run) is said instead.
void printSummary(const HostConnection::IntegrationCounts& before, const HostConnection& connection,
                  QTextStream& out) {
    HostConnection::IntegrationCounts after;
    try {
        after = connection.integrationCounts();
    } catch (const db::DatabaseError& error) {
        out << "summary: not read: " << error.message() << Qt::endl;
        return;
    }
    out << "summary: " << after.imports - before.imports << " imports, " << after.lines - before.lines
        << " lines, " << after.requisitions - before.requisitions << " requisitions made, "
        << after.cancelled - before.cancelled << " undone" << Qt::endl;
}

// Calls the plug-in as the ERP does; with a runner, the runner answers its desktop and drives its windows.
int runPlugin(const PluginLibrary& plugin, const HostConnection& connection, const HostOptions& options,
              automation::ScriptRunner* runner, QTextStream& out) {
    const HostConnection::IntegrationCounts before = connection.integrationCounts();
    if (runner) plugin.useDesktop(&runner->desktop());
    plugin.DBSync(static_cast<std::uintptr_t>(connection.handle()));
    if (runner) runner->runLeadingAnswers();
    plugin.Ex_F_IntegracaoEPTA(!options.modeless);
    if (runner) {
        runner->run();  // in a modeless window, or what is left after the modal window closed
        closeVisibleWindows();
    } else if (options.modeless) {
        QApplication::exec();
    }
    plugin.LibExit();
    plugin.useDesktop(nullptr);
    if (runner && !runner->failed() && runner->desktop().hasUnusedAnswers())
        out << "the script queued answers nothing asked for" << Qt::endl;
    if (runner) printSummary(before, connection, out);
    return runner && (runner->failed() || runner->desktop().hasUnusedAnswers()) ? kScriptFailed : 0;
}

// The database as it may be shown and kept in the session rows: a server's URI without its password.
QString shownName(const QString& database) {
    return db::postgres::isConnectionUri(database) ? db::postgres::withoutPassword(database) : database;
}

// Where a script's screenshots and reports go: beside the database file, or in the working folder for a
// server's database.
QDir outputFolder(const QString& database) {
    return db::postgres::isConnectionUri(database) ? QDir::current() : QFileInfo(database).absoluteDir();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<HostOptions> options = parseHostOptions(QApplication::arguments());
    if (!options) return kCannotStart;

    std::vector<automation::Step> steps;
    try {
        steps = readScript(options->script);
    } catch (const automation::ScriptSyntaxError& error) {
        err << error.what() << "\n";
        return kScriptFailed;
    }
    std::optional<HostConnection> connection;
    try {
        connection.emplace(options->database, options->user, options->whenMissing, out);
        connection->setCompany(options->company);
        connection->setDateLanguage(options->language);
        connection->writeSessionRows({QStringLiteral("LANGUAGE=%1").arg(options->language),
                                      QStringLiteral("DEFAULT COMPANY=%1").arg(options->company),
                                      QStringLiteral("SERVER NAME=") + shownName(options->database),
                                      QStringLiteral("USER NAME=") + options->user});
    } catch (const db::DatabaseError& error) {
        err << openingFailureText(error, shownName(options->database), options->language) << "\n";
        return kCannotStart;
    }
    try {
        const PluginLibrary plugin(options->plugin);
        std::optional<automation::ScriptRunner> runner;
        if (!options->script.isEmpty() || !options->screenshot.isEmpty()) {
            runner.emplace(std::move(steps), out, outputFolder(options->database));
            runner->setFinalScreenshot(options->screenshot);
        }
        return runPlugin(plugin, *connection, *options, runner ? &*runner : nullptr, out);
    } catch (const PluginLibrary::LoadError& error) {
        err << "Não foi possível carregar o plug-in " << options->plugin << ": " << error.what() << "\n";
    } catch (const db::DatabaseError& error) {
        // The host's own reads around the plug-in's run: the database stopped answering.
        err << error.message() << "\n";
    }
    return kCannotStart;
}
