# The record editor.
nubra_add_test(framework_editor_tests
    SOURCES DetailGrid5Fixture.h DetailGrid5SaveTest.cpp DetailGrid5LockTest.cpp DetailGrid5WindowTest.cpp
    LIBS nubra_test_support nubra_framework Qt6::Test)
