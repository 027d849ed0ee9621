# Construit le paquet Debian avec CPack dans un dossier temporaire, puis vérifie
# avec dpkg-deb son nom, ses champs et qu'il contient les programmes, toutes les
# données de data/, le lanceur, la fiche AppStream, les icônes, les pages de
# manuel, les traductions et le copyright ; puis lintian.
# Variables : CPACK, CONFIG, TRAVAIL, VERSION, SOURCES, FENETRE, LINTIAN (vide
# si lintian n'est pas installé).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${TRAVAIL}
    RESULT_VARIABLE statut
    OUTPUT_VARIABLE sortie
    ERROR_VARIABLE sortie)
if(NOT statut STREQUAL "0")
    message(FATAL_ERROR "cpack : statut ${statut}\n${sortie}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(paquet ${TRAVAIL}/kavrel_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${paquet})
    file(GLOB trouves ${TRAVAIL}/*.deb)
    message(FATAL_ERROR "paquet kavrel_${VERSION}_${architecture}.deb absent ; trouvés : ${trouves}")
endif()

set(echecs "")

# Les champs de contrôle : nom, version, et des dépendances trouvées par
# dpkg-shlibdeps (la bibliothèque C au moins, wxWidgets avec la fenêtre).
function(champ nom attendu)
    execute_process(COMMAND dpkg-deb --field ${paquet} ${nom} OUTPUT_VARIABLE valeur OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT valeur MATCHES "${attendu}")
        set(echecs "${echecs}\nchamp ${nom} : « ${valeur} » ne correspond pas à « ${attendu} »" PARENT_SCOPE)
    endif()
endfunction()
champ(Package "^kavrel$")
champ(Version "^${VERSION}$")
champ(Architecture "^${architecture}$")
champ(Depends "libc6")
# Les bibliothèques de FFmpeg, que seul le module du film lie.
champ(Depends "libavcodec")
if(FENETRE)
    champ(Depends "libwx_gtk3u|libwxgtk3")
endif()

execute_process(COMMAND dpkg-deb --contents ${paquet} OUTPUT_VARIABLE contenu RESULT_VARIABLE statut)
if(NOT statut STREQUAL "0")
    message(FATAL_ERROR "dpkg-deb --contents : statut ${statut}")
endif()
# Une ligne par chemin, sans les colonnes de droits, de taille et de date.
string(REGEX REPLACE "[^\n]* \\./" "/" chemins "${contenu}")
string(REGEX REPLACE " -> [^\n]*" "" chemins "${chemins}")
string(REPLACE "\n" ";" chemins "${chemins}")

set(attendus
    /usr/bin/kavrel-analyse
    /usr/lib/kavrel/kavrel-film.so
    /usr/share/man/man1/kavrel-analyse.1.gz
    /usr/share/doc/kavrel/copyright
    /usr/share/doc/kavrel/changelog.gz)
# Toutes les données des sources, y compris celles qui viendront plus tard.
file(GLOB_RECURSE donnees RELATIVE ${SOURCES}/data ${SOURCES}/data/*)
list(FILTER donnees EXCLUDE REGEX "\\.md$")
foreach(d IN LISTS donnees)
    list(APPEND attendus /usr/share/kavrel/${d})
endforeach()
if(FENETRE)
    list(APPEND attendus
        /usr/bin/kavrel
        /usr/share/man/man1/kavrel.1.gz
        /usr/share/applications/kavrel.desktop
        /usr/share/metainfo/io.github.kavrel.Kavrel.metainfo.xml
        /usr/share/icons/hicolor/scalable/apps/kavrel.svg)
    foreach(taille 16 32 48 64 128 256)
        list(APPEND attendus /usr/share/icons/hicolor/${taille}x${taille}/apps/kavrel.png)
    endforeach()
    file(GLOB mime RELATIVE ${SOURCES}/packaging/mime ${SOURCES}/packaging/mime/*.xml)
    foreach(m IN LISTS mime)
        list(APPEND attendus /usr/share/mime/packages/${m})
    endforeach()
    # Un catalogue de traduction par langue de la fenêtre (po/LANGUE.po).
    file(GLOB catalogues ${SOURCES}/app/wx/po/*.po)
    foreach(po IN LISTS catalogues)
        get_filename_component(langue ${po} NAME_WE)
        list(APPEND attendus /usr/share/locale/${langue}/LC_MESSAGES/kavrel.mo)
    endforeach()
endif()
foreach(a IN LISTS attendus)
    if(NOT a IN_LIST chemins)
        set(echecs "${echecs}\nabsent du paquet : ${a}")
    endif()
endforeach()
list(LENGTH donnees nb_donnees)
if(nb_donnees LESS 99)
    set(echecs "${echecs}\ndata/ des sources : ${nb_donnees} fichiers seulement (CommunesParInsee.csv et kml/ attendus)")
endif()

# Rien de la construction ne doit s'y glisser : ni bibliothèque statique, ni
# en-tête, ni programme de test ; dans /usr/lib, seul le dossier des modules.
foreach(c IN LISTS chemins)
    if(c MATCHES "^/usr/lib/(kavrel/.*)?$")
        continue()
    endif()
    if(c MATCHES "^/usr/(include|lib)/|\\.a$|tests_|/build/")
        set(echecs "${echecs}\nchemin inattendu dans le paquet : ${c}")
    endif()
endforeach()

# Le programme dépaqueté trouve ses données et le module du film par son
# propre emplacement : une image PNG de la carte s'écrit.
set(racine ${TRAVAIL}/racine)
execute_process(COMMAND dpkg-deb -x ${paquet} ${racine} RESULT_VARIABLE statut)
if(NOT statut STREQUAL "0")
    message(FATAL_ERROR "dpkg-deb -x : statut ${statut}")
endif()
execute_process(COMMAND ${racine}/usr/bin/kavrel-analyse --carte 1900-01-01 --png ${TRAVAIL}/carte.png
                        ${SOURCES}/examples/famille-bretonne.ged
    RESULT_VARIABLE statut OUTPUT_QUIET ERROR_VARIABLE erreurs)
if(NOT statut STREQUAL "0" OR NOT EXISTS ${TRAVAIL}/carte.png)
    set(echecs "${echecs}\nkavrel-analyse dépaqueté, --png : statut ${statut}\n${erreurs}")
endif()

# lintian, quand il est là : aucune erreur (les avertissements restent permis :
# les données du répertoire sont en Windows-1252, leur codage de toujours).
if(LINTIAN)
    execute_process(COMMAND ${LINTIAN} --fail-on error ${paquet}
        RESULT_VARIABLE statut OUTPUT_VARIABLE rapport ERROR_VARIABLE rapport)
    if(NOT statut STREQUAL "0")
        set(echecs "${echecs}\nlintian : statut ${statut}\n${rapport}")
    endif()
endif()

if(NOT echecs STREQUAL "")
    message(FATAL_ERROR "paquet ${paquet} :${echecs}")
endif()
message(STATUS "paquet vérifié : ${paquet}")
