# Écrit une page de manuel à partir de son modèle et du texte de --help du
# programme : la liste des options et l'ordre de recherche des données viennent
# de l'aide elle-même, la page ne peut donc pas la contredire.
# Variables : PROGRAMME, MODELE, SORTIE, VERSION, DATE.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PROGRAMME} --help
    RESULT_VARIABLE statut
    OUTPUT_VARIABLE aide
    ERROR_VARIABLE erreurs)
if(NOT statut STREQUAL "0")
    message(FATAL_ERROR "${PROGRAMME} --help : statut ${statut}\n${erreurs}")
endif()

# Texte ordinaire vers troff : tirets et barres obliques inverses protégés, pas
# de point ni d'apostrophe en tête de ligne.
function(troff texte sortie)
    string(REPLACE "\\" "\\e" texte "${texte}")
    string(REPLACE "-" "\\-" texte "${texte}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texte "${texte}")
    set(${sortie} "${texte}" PARENT_SCOPE)
endfunction()

# Les lignes de l'aide, les lignes vides gardées (un « ; » de CMake protégé).
string(REPLACE ";" "\\;" aide "${aide}")
string(REPLACE "\n" ";" lignes "${aide}")

# Les options : de la ligne « Options : » à la ligne vide suivante. Une ligne
# qui commence par deux espaces et un tiret ouvre une option ; son texte suit
# après deux espaces ou plus, ou sur les lignes plus indentées qui suivent.
set(options "")
set(donnees "")
set(partie "")
set(entree "")
foreach(ligne IN LISTS lignes)
    if(ligne STREQUAL "Options :")
        set(partie options)
        continue()
    endif()
    if(ligne MATCHES "^Donn")
        set(partie donnees)
    endif()
    if(partie STREQUAL "options")
        if(ligne STREQUAL "")
            set(partie "")
        elseif(ligne MATCHES "^  (-[^ ,]*( [A-Z][^ ]*)?(, -[^ ,]*)*)( +(.*))?$")
            set(option "${CMAKE_MATCH_1}")
            set(texte "${CMAKE_MATCH_5}")
            troff("${option}" option)
            troff("${texte}" texte)
            string(APPEND options ".TP\n.B ${option}\n")
            if(NOT texte STREQUAL "")
                string(APPEND options "${texte}\n")
            endif()
        else()
            string(STRIP "${ligne}" texte)
            troff("${texte}" texte)
            string(APPEND options "${texte}\n")
        endif()
    elseif(partie STREQUAL "donnees")
        troff("${ligne}" texte)
        string(APPEND donnees "${texte}\n")
    endif()
endforeach()
if(options STREQUAL "" OR donnees STREQUAL "")
    message(FATAL_ERROR "${PROGRAMME} --help : options ou ordre de recherche des données introuvables")
endif()
set(OPTIONS "${options}")
string(STRIP "${donnees}" donnees)
set(DONNEES ".nf\n${donnees}\n.fi")

file(READ ${MODELE} modele)
string(CONFIGURE "${modele}" page @ONLY)
file(WRITE ${SORTIE} "${page}")
