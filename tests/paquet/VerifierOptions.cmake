# --version et --help des programmes, sans écran (DISPLAY retiré) : statut 0,
# première ligne « PROGRAMME (Kavrel) VERSION », ordre de recherche des données.
# Variables : PROGRAMMES (liste de chemins), VERSION.
cmake_minimum_required(VERSION 3.25)

set(echecs "")
foreach(programme IN LISTS PROGRAMMES)
    get_filename_component(nom ${programme} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${programme} --version
        RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
    if(NOT statut STREQUAL "0")
        string(APPEND echecs "\n${nom} --version : statut ${statut} ${erreurs}")
    elseif(NOT sortie MATCHES "^${nom} \\(Kavrel\\) ${VERSION}\nCopyright © [0-9]+ l'équipe Kavrel\n")
        string(APPEND echecs "\n${nom} --version : « ${sortie} »")
    endif()
    foreach(aide --help -h)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${programme} ${aide}
            RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
        if(NOT statut STREQUAL "0" OR NOT sortie MATCHES "^Usage : ${nom} " OR NOT sortie MATCHES "/proc/self/exe")
            string(APPEND echecs "\n${nom} ${aide} : statut ${statut}, « ${sortie} » ${erreurs}")
        endif()
    endforeach()
endforeach()
if(NOT echecs STREQUAL "")
    message(FATAL_ERROR "${echecs}")
endif()
