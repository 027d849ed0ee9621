# Les pages de manuel construites se lisent avec man sans avertissement de
# groff et portent la version du projet.
# Variables : PAGES (liste de .1.gz), VERSION.
cmake_minimum_required(VERSION 3.25)

set(echecs "")
foreach(page IN LISTS PAGES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
            man --warnings -E UTF-8 -l ${page}
        RESULT_VARIABLE statut OUTPUT_VARIABLE texte ERROR_VARIABLE avertissements)
    if(NOT statut STREQUAL "0" OR NOT avertissements STREQUAL "")
        string(APPEND echecs "\n${page} : statut ${statut}\n${avertissements}")
    elseif(NOT texte MATCHES "Kavrel ${VERSION}" OR NOT texte MATCHES "--version")
        string(APPEND echecs "\n${page} : version ${VERSION} ou option --version absente")
    endif()
endforeach()
if(NOT echecs STREQUAL "")
    message(FATAL_ERROR "${echecs}")
endif()
