nubra_add_test(search_tests
    SOURCES PesquisaGlobalTestFixture.h
            PesquisaGlobalPredicadoTest.cpp PesquisaGlobalOrdenacaoTest.cpp
            PesquisaGlobal5Test.cpp PesquisaGlobal2Test.cpp PesquisaGlobalTest.cpp
    LIBS nubra_test_support nubra_framework Qt6::Test)
