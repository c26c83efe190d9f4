# The printed listings of the list screens.
target_sources(nubra_framework PRIVATE
    U_Relatorio_Default5.h U_Relatorio_Default5.cpp U_Listagem5.h U_Listagem5.cpp)
target_link_libraries(nubra_framework PUBLIC nubra_report)
