nubra_add_test(framework_forms_tests
    SOURCES EntryGrid5Printers.h EntryGrid5Fixture.h EntryGrid5QueryMarkersTest.cpp EntryGrid5ButtonsTest.cpp
            EntryGrid5TitleClickTest.cpp EntryGrid5WindowTest.cpp BaseForms5Test.cpp
            FilterCriteriaTest.cpp FiltroGlobal2Test.cpp
    LIBS nubra_test_support nubra_framework nubra_ui_data nubra_ui nubra_boundary nubra_db Qt6::Test)
# Every window of the library in the three languages.
nubra_add_test(framework_language_tests
    SOURCES LanguageWalkTest.cpp
    LIBS nubra_test_support nubra_framework nubra_errors Qt6::Test)
