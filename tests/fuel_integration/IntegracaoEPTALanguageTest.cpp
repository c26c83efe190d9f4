#include "IntegracaoEPTAFixture.h"
#include "LanguageWalk.h"

// The integration screen, switched to Spanish and English: none of its own texts stays Portuguese.
TEST_F(IntegracaoEPTATest, EveryTextOfTheScreenFollowsTheDispatchersLanguage) {
    show();
    const QStringList untranslated =
        language_walk::portugueseOnly(*window, session.module().siLangDispatcher_Main);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}
