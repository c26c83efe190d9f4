# Base windows and the list screen.
target_sources(nubra_framework PRIVATE
    FormLifecycle.h QueryMarkers.h QueryMarkers.cpp TitleClick.h TitleClick.cpp
    CriteriaTable.h CriteriaTable.cpp FilterCriteria.h FilterCriteria.cpp C_FiltroGlobal2.h C_FiltroGlobal2.cpp
    C_Global_Form5.h C_Global_Form5.cpp C_Form5.h C_Form5.cpp C_EntryGrid5.h C_EntryGrid5.cpp
)
