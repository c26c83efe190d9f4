# The shared search dialogs and what they are made of.
target_sources(nubra_framework PRIVATE
    SearchPredicate.h SearchPredicate.cpp
    SearchStatement.h SearchStatement.cpp
    TitleOrder.h TitleOrder.cpp
    QueryFieldColumns.h QueryFieldColumns.cpp
    LibraryTexts.h LibraryTexts.cpp
    SearchDialog.h SearchDialog.cpp
    NumberedSearchDialog.h NumberedSearchDialog.cpp
    C_PesquisaGlobal5.h C_PesquisaGlobal5.cpp
    C_PesquisaGlobal2.h C_PesquisaGlobal2.cpp
    C_PesquisaGlobal.h C_PesquisaGlobal.cpp
    SearchDialogs.h SearchDialogs.cpp)
