# The printed listings of the list screens.
nubra_add_test(framework_report_tests
    SOURCES ListagemTest.cpp
    LIBS nubra_test_support nubra_framework nubra_report nubra_ui_data nubra_ui nubra_boundary nubra_db Qt6::Test)
target_include_directories(framework_report_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform/report)
