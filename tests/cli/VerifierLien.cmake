# Un kavrel-analyse installé et appelé par un lien symbolique depuis un autre
# dossier trouve ses données dans PREFIXE/share/kavrel, à côté du vrai programme.
# Variables : PROGRAMME, DONNEES, GEDCOM, TRAVAIL.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${TRAVAIL})
set(prefixe ${TRAVAIL}/prefixe)
set(installe ${prefixe}/share/kavrel)
file(MAKE_DIRECTORY ${prefixe}/bin ${TRAVAIL}/lien ${TRAVAIL}/ailleurs)
# Le programme est copié (un lien physique au besoin) : /proc/self/exe donne
# alors PREFIXE/bin/kavrel-analyse.
file(CREATE_LINK ${PROGRAMME} ${prefixe}/bin/kavrel-analyse COPY_ON_ERROR)
file(CREATE_LINK ${prefixe}/bin/kavrel-analyse ${TRAVAIL}/lien/kavrel-analyse SYMBOLIC)
file(COPY ${GEDCOM} DESTINATION ${TRAVAIL}/ailleurs)
get_filename_component(nom_gedcom ${GEDCOM} NAME)

function(lancer statut_var erreurs_var)
    execute_process(COMMAND ${TRAVAIL}/lien/kavrel-analyse --maintenant 2026-01-01 ${TRAVAIL}/ailleurs/${nom_gedcom}
        WORKING_DIRECTORY ${TRAVAIL}/ailleurs
        RESULT_VARIABLE statut
        OUTPUT_QUIET
        ERROR_VARIABLE erreurs)
    set(${statut_var} ${statut} PARENT_SCOPE)
    set(${erreurs_var} "${erreurs}" PARENT_SCOPE)
endfunction()

# 1. Un répertoire installé incomplet : le programme le choisit (il contient
#    CommunesParInsee.csv) et le nomme dans son message ; un programme qui
#    prendrait le dossier du lien irait aux données des sources et réussirait.
file(WRITE ${installe}/CommunesParInsee.csv "code;nom\n")
lancer(statut erreurs)
if(NOT statut STREQUAL "2" OR NOT erreurs MATCHES "prefixe/share/kavrel")
    message(SEND_ERROR "répertoire installé incomplet : statut ${statut}, message « ${erreurs} » "
        "(attendu : 2 et un message qui nomme prefixe/share/kavrel)")
endif()

# 2. Le répertoire complet installé : le chargement passe.
file(REMOVE_RECURSE ${installe})
file(COPY ${DONNEES}/ DESTINATION ${installe})
lancer(statut erreurs)
if(NOT statut STREQUAL "0")
    message(SEND_ERROR "répertoire installé complet : statut ${statut}\n${erreurs}")
endif()

file(REMOVE_RECURSE ${TRAVAIL})
