/*
 * Tests the library's entry points in-process through LoadedLibraryTest, whose host database and
 * scripted desktop take the place of a real host. A plain test first pins the three-hour clock
 * tolerance of relogiosProximos. The rest follow the library's life. Loading creates the shared
 * objects in a fixed order and registers the service types. DBSync adopts the host's handle,
 * copies its session rows and sets the language from the LANGUAGE row. Ex_F_IntegracaoEPTA opens
 * the integration window modally or modelessly, checking the clocks only when modal. LibExit
 * removes the exception hook and frees the shared objects.
 */
#include <QPointer>

#include "LibraryFixture.h"
#include "boundary/U_Datamodule_Library.h"
#include "errors/U_Erro.h"
#include "framework/search/C_PesquisaGlobal.h"
#include "framework/search/C_PesquisaGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "fuel_integration/U_IntegracaoEPTA.h"
#include "json_maps/JsonConstants.h"
#include "json_maps/U_MapeamentoDadosPlugBoleto.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/soap/TInvokableClassRegistry.h"
#include "platform/soap/TRemotableTypeRegistry.h"
#include "platform/ui/app/ExceptionHandling.h"
#include "platform/ui/app/LibraryApplication.h"
#include "platform/ui/app/Windows.h"
#include "service_bindings/ServiceNamespaces.h"

namespace {

// The exact text of the warning shown when the clocks are too far apart.
const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// Parses day/month/year with time to the millisecond; a text that does not match gives an invalid
// QDateTime.
QDateTime at(const char* text) {
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz"));
}

}  // namespace

// The limit is inclusive: exactly three hours either way passes, and three hours plus or minus 1
// ms fails. 22:30 against 01:30 the next day is three hours and passes, so whole date-times are
// compared, not times of day.
TEST(RelogiosProximos, ToleratesThreeHoursEitherWayAndNotOneMillisecondMore) {
    const struct {
        const char* servidor;
        const char* local;
        bool proximos;
    } cases[] = {
        {"16/12/2026 12:00:00.000", "16/12/2026 12:00:00.000", true},
        {"16/12/2026 12:00:00.000", "16/12/2026 15:00:00.000", true},
        {"16/12/2026 12:00:00.000", "16/12/2026 09:00:00.000", true},
        {"16/12/2026 12:00:00.000", "16/12/2026 15:00:00.001", false},
        {"16/12/2026 12:00:00.000", "16/12/2026 08:59:59.999", false},
        {"16/12/2026 22:30:00.000", "17/12/2026 01:30:00.000", true},  // across midnight
        {"16/12/2026 12:00:00.000", "16/12/2026 16:00:00.000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.servidor) + " / " + c.local);
        EXPECT_EQ(plugin::relogiosProximos(at(c.servidor), at(c.local)), c.proximos);
    }
}

TEST_F(LoadedLibraryTest, TheLoadSequenceCreatesTheSharedObjectsOwnedByTheApplicationInOrder) {
    // ASSERT, because the list comparison below needs all five pointers set.
    ASSERT_TRUE(F_PesquisaGlobal5 && F_PesquisaGlobal2 && F_PesquisaGlobal && F_Erro && DataModule_Library);
    // The list must be exactly this order: the three search windows from the highest number down,
    // then F_Erro, then the data module.
    const QList<QObject*> owned = plugin::libraryApplication().ownedObjects();
    const QList<QObject*> expected{F_PesquisaGlobal5, F_PesquisaGlobal2, F_PesquisaGlobal, F_Erro,
                                   DataModule_Library};
    EXPECT_EQ(owned, expected);
    // Loading alone neither shows the error window nor connects Database1.
    EXPECT_FALSE(F_Erro->isVisible());
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
    const QString pessoas = service_bindings::ServiceNamespaces().uri(QStringLiteral("Embarcador.Pessoas"));
    EXPECT_TRUE(soap::RemClassRegistry().findClass(pessoas, QStringLiteral("Empresa")));
    EXPECT_EQ(soap::InvRegistry().count(), 14);  // every service interface, registered once
    // The JSON field maps and constants exist while the library is loaded; the next test checks
    // that unloading releases them.
    EXPECT_TRUE(json_maps::plugBoletoMaps());
    EXPECT_TRUE(json_maps::jsonFalse() && json_maps::jsonTrue() && json_maps::jsonNull());
}

// No fixture: this test loads and unloads the library itself, so nothing else keeps it loaded.
TEST(LoadSequence, UnloadReleasesTheFieldMapsAndTheJsonConstants) {
    plugin::loadLibrary();
    plugin::unloadLibrary();
    EXPECT_FALSE(json_maps::plugBoletoMaps());
    EXPECT_FALSE(json_maps::jsonFalse() || json_maps::jsonTrue() || json_maps::jsonNull());
}

TEST_F(LoadedLibraryTest, DBSyncAdoptsTheHostConnectionWithItsSessionRowsInOrder) {
    sync({QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=2"),
          QStringLiteral("SERVER NAME=erp")});
    const db::Database& Database1 = DataModule_Library->Database1;
    EXPECT_TRUE(Database1.isAttached());
    // The handle equals the host's, so the library uses the host's connection rather than one of
    // its own.
    EXPECT_EQ(Database1.handle(), database.host().handle());
    // The rows arrive in the order the host wrote them.
    EXPECT_EQ(Database1.params().lines(),
              QStringList({QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=2"),
                           QStringLiteral("SERVER NAME=erp")}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    EXPECT_TRUE(plugin::libraryApplication().hasApplicationWindow());
    EXPECT_TRUE(plugin::libraryApplication().exceptionHandler());
}

// The value is trimmed, so " 2 " gives 2. An empty, non-numeric, fractional or out-of-range value,
// or no LANGUAGE row at all, gives 1.
TEST_F(LoadedLibraryTest, TheLanguageComesFromTheSessionRowsAndIsOneWhenMissingOrNotALanguage) {
    const struct {
        QStringList rows;
        int language;
    } cases[] = {
        {{QStringLiteral("LANGUAGE=3")}, 3},
        {{QStringLiteral("LANGUAGE= 2 ")}, 2},
        {{}, 1},
        {{QStringLiteral("LANGUAGE=")}, 1},
        {{QStringLiteral("LANGUAGE=ingles")}, 1},
        {{QStringLiteral("LANGUAGE=2.5")}, 1},
        {{QStringLiteral("LANGUAGE=7")}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(QLatin1Char(',')).toStdString());
        // Set to 2 before each sync, so a case expecting 1 proves DBSync reset the language rather
        // than left it.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(2);
        sync(c.rows);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.language);
    }
    // An empty row list empties the params too, so rows from earlier syncs do not carry over.
    sync({});
    EXPECT_TRUE(DataModule_Library->Database1.params().lines().isEmpty());
}

TEST_F(LoadedLibraryTest, LanguageThreeShowsTheIntegrationInEnglish) {
    sync({QStringLiteral("LANGUAGE=3")});
    plugin::Ex_F_IntegracaoEPTA(false);
    ASSERT_TRUE(F_IntegracaoEPTA);
    // Title and checkbox text come from the window's translation in language 3.
    EXPECT_EQ(F_IntegracaoEPTA->windowTitle(), QStringLiteral("EPTA-VRK Integration"));
    EXPECT_EQ(F_IntegracaoEPTA->findChild<QObject*>(QStringLiteral("ckbCancelados"))->property("text"),
              QStringLiteral("Cancelled"));
}

TEST_F(LoadedLibraryTest, DBSyncAgainClosesEveryOpenDataSetBeforeAdoptingTheConnectionAnew) {
    sync({});
    plugin::Ex_F_IntegracaoEPTA(false);
    // The first sync left MainTable open.
    ASSERT_TRUE(F_IntegracaoEPTA && F_IntegracaoEPTA->MainTable.isActive());
    // The second sync must close MainTable and every other data set of Database1 before attaching
    // again.
    sync({QStringLiteral("LANGUAGE=1")});
    EXPECT_FALSE(F_IntegracaoEPTA->MainTable.isActive());
    for (const db::Query* query : DataModule_Library->Database1.dataSets()) EXPECT_FALSE(query->isActive());
    EXPECT_TRUE(DataModule_Library->Database1.isAttached());
}

TEST_F(LoadedLibraryTest, AForeignHandleStopsDBSyncAfterTheHookIsInstalled) {
    // DBSync throws for a handle the host never had, yet the exception handler is already
    // installed and Database1 stays unconnected.
    EXPECT_THROW(plugin::DBSync(db::DatabaseHandle{987654}), db::DatabaseError);
    EXPECT_TRUE(plugin::libraryApplication().exceptionHandler());
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
}

TEST_F(LoadedLibraryTest, ModalClocksWithinThreeHoursShowTheWindowModallyAndDestroyItAfterwards) {
    sync({});
    // Two hours behind is inside the tolerance, so the window is shown modally.
    setClockApart(-2);
    QPointer<QWidget> shown;
    // The scripted answer closes the window with Cancel; afterwards the window must be destroyed,
    // leaving shown null and F_IntegracaoEPTA cleared.
    desktop.answerModal([&shown](QDialog& window) {
        shown = &window;
        EXPECT_EQ(F_IntegracaoEPTA, &window);
        ui::closeModal(window, ui::ModalResult::Cancel);
    });
    plugin::Ex_F_IntegracaoEPTA(true);
    ASSERT_EQ(desktop.modals().size(), 1u);
    EXPECT_EQ(desktop.modals()[0].objectName, QStringLiteral("F_IntegracaoEPTA"));
    EXPECT_TRUE(desktop.messages().empty());
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(F_IntegracaoEPTA, nullptr);
}

TEST_F(LoadedLibraryTest, ModalClocksFourHoursApartWarnOnceShowNoWindowAndTheNextCallMakesANewOne) {
    sync({});
    QPointer<QWidget> first;
    // The clock is read while the window exists, proving it is built before the check. Four hours
    // is outside the tolerance, so one warning appears and the window is destroyed unshown.
    plugin::setLocalClock([&first] {
        first = F_IntegracaoEPTA;
        return QDateTime::currentDateTime().addSecs(4 * 3600);
    });
    plugin::Ex_F_IntegracaoEPTA(true);
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, kClockWarning);
    EXPECT_EQ(desktop.messages()[0].kind, ui::MessageKind::Warning);
    EXPECT_TRUE(desktop.modals().empty());
    EXPECT_TRUE(first.isNull());  // destroyed, never shown
    EXPECT_EQ(F_IntegracaoEPTA, nullptr);

    // With the clocks together, a second modal call builds and shows a new window, and no second
    // warning appears.
    setClockApart(0);
    desktop.answerModal(ui::ModalResult::Cancel);
    plugin::Ex_F_IntegracaoEPTA(true);
    EXPECT_EQ(desktop.modals().size(), 1u);
    EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(LoadedLibraryTest, AModelessWindowSkipsTheClockCheckAndIsOnlyHiddenWhenClosed) {
    sync({});
    // Ten hours would fail the check, so the window showing proves modeless mode skips it.
    setClockApart(10);
    plugin::Ex_F_IntegracaoEPTA(false);
    QPointer<TF_IntegracaoEPTA> first = F_IntegracaoEPTA;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(desktop.messages().empty());
    // Closing only hides the window; the next call makes a new one, while the old one lives until
    // unload.
    first->close();
    EXPECT_FALSE(first->isVisible());
    plugin::Ex_F_IntegracaoEPTA(false);
    EXPECT_NE(F_IntegracaoEPTA, first.data());
    EXPECT_TRUE(first);  // kept until unload
}

TEST_F(LoadedLibraryTest, AFailingServerTimeQueryDestroysTheWindowInBothModes) {
    sync({});
    // The host closes its connection: the library's queries fail, the server time among them.
    database.closeHost();
    // Both modes run the failing query, so each throws DatabaseError and leaves no
    // TF_IntegracaoEPTA among the owned objects.
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        EXPECT_THROW(plugin::Ex_F_IntegracaoEPTA(modal), db::DatabaseError);
        EXPECT_EQ(F_IntegracaoEPTA, nullptr);
        for (QObject* owned : plugin::libraryApplication().ownedObjects())
            EXPECT_EQ(qobject_cast<TF_IntegracaoEPTA*>(owned), nullptr);
    }
}

TEST_F(LoadedLibraryTest, LibExitRemovesTheHookFirstThenFreesTheSharedObjects) {
    sync({});
    QPointer<TF_Erro> erro = F_Erro;
    // After LibExit, errors must go to the default handling, since the error dialog is gone; the
    // reportException call below checks that its text arrives as a plain message.
    plugin::LibExit();
    EXPECT_FALSE(plugin::libraryApplication().exceptionHandler());
    EXPECT_TRUE(erro.isNull());
    EXPECT_FALSE(F_PesquisaGlobal5 || F_PesquisaGlobal2 || F_PesquisaGlobal || F_Erro || DataModule_Library);
    // An error after LibExit gets the default handling, never the destroyed dialog.
    ui::reportException(std::make_exception_ptr(std::runtime_error("depois do LibExit")));
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_EQ(desktop.messages()[0].text, QStringLiteral("depois do LibExit"));
}
