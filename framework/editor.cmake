# The record editor.
target_sources(nubra_framework PRIVATE
    C_DetailGrid5.h C_DetailGrid5.cpp
    DetailGrid5Lock.h DetailGrid5Lock.cpp
    DetailGrid5Texts.h DetailGrid5Texts.cpp)
