# Installation et paquet Debian de Kavrel : ce que pose `cmake --install` et ce
# que `cpack -G DEB` range dans kavrel_<version>_amd64.deb (programmes, données,
# lanceur, type MIME, icônes, métadonnées AppStream, pages de manuel,
# traductions, copyright).

set(KAVREL_PAQUET ${CMAKE_SOURCE_DIR}/packaging)
set(KAVREL_DOC ${CMAKE_INSTALL_DATADIR}/doc/kavrel)
set(KAVREL_GENERE_PAQUET ${CMAKE_BINARY_DIR}/paquet)

# Les données du répertoire géographique, lues au démarrage (sans la note qui
# les décrit dans les sources).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kavrel
    PATTERN "*.md" EXCLUDE)

# Pages de manuel : écrites depuis le --help du programme construit, puis
# compressées sans date (gzip -n) pour que le paquet soit reproductible.
find_program(KAVREL_GZIP gzip REQUIRED)
set(KAVREL_MANUELS "")
function(kavrel_manuel cible)
    set(page ${KAVREL_GENERE_PAQUET}/man/${cible}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAMME=$<TARGET_FILE:${cible}>
            -DMODELE=${KAVREL_PAQUET}/man/${cible}.1.in
            -DSORTIE=${page}
            -DVERSION=${PROJECT_VERSION}
            -DDATE=${KAVREL_DATE_VERSION}
            -P ${KAVREL_PAQUET}/man/GenererManuel.cmake
        COMMAND ${KAVREL_GZIP} -9nf ${page}
        DEPENDS ${cible} ${KAVREL_PAQUET}/man/${cible}.1.in ${KAVREL_PAQUET}/man/GenererManuel.cmake
        COMMENT "Page de manuel ${cible}(1)"
        VERBATIM)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(KAVREL_MANUELS ${KAVREL_MANUELS} ${page}.gz PARENT_SCOPE)
endfunction()

kavrel_manuel(kavrel-analyse)
if(TARGET kavrel)
    kavrel_manuel(kavrel)

    # Le lanceur, le type MIME des fichiers GEDCOM, l'icône et la fiche AppStream.
    install(FILES ${KAVREL_PAQUET}/kavrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    file(GLOB KAVREL_MIME ${KAVREL_PAQUET}/mime/*.xml)
    if(KAVREL_MIME)
        install(FILES ${KAVREL_MIME} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    endif()
    foreach(taille 16 32 48 64 128 256)
        install(FILES ${KAVREL_PAQUET}/icones/kavrel-${taille}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
            RENAME kavrel.png)
    endforeach()
    install(FILES ${KAVREL_PAQUET}/icones/kavrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${KAVREL_PAQUET}/io.github.kavrel.Kavrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Copyright et historique des versions, dans /usr/share/doc/kavrel comme le
# veut Debian ; l'exemple de généalogie à côté.
add_custom_command(OUTPUT ${KAVREL_GENERE_PAQUET}/changelog.gz
    COMMAND ${KAVREL_GZIP} -9n -c ${KAVREL_PAQUET}/changelog > ${KAVREL_GENERE_PAQUET}/changelog.gz
    DEPENDS ${KAVREL_PAQUET}/changelog
    COMMENT "Historique des versions compressé")
add_custom_target(kavrel_paquet_fichiers ALL DEPENDS ${KAVREL_MANUELS} ${KAVREL_GENERE_PAQUET}/changelog.gz)
install(FILES ${KAVREL_PAQUET}/copyright DESTINATION ${KAVREL_DOC})
install(FILES ${KAVREL_GENERE_PAQUET}/changelog.gz DESTINATION ${KAVREL_DOC})
install(FILES ${CMAKE_SOURCE_DIR}/examples/famille-bretonne.ged DESTINATION ${KAVREL_DOC}/examples)

# Le paquet Debian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "L'équipe Kavrel")
set(CPACK_PACKAGE_CONTACT "L'équipe Kavrel <equipe@kavrel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "film d'une généalogie GEDCOM sur la carte de France")
set(CPACK_PACKAGE_DESCRIPTION
"Kavrel lit un fichier GEDCOM, retrouve chaque lieu dans un répertoire des
communes de France métropolitaine, estime les dates et les lieux que le fichier
omet, range les événements dans le temps et les joue sur la carte des
départements, un événement par seconde.

La commande kavrel-analyse fait le même chargement sans fenêtre et imprime la
chronologie ou la carte d'un jour donné.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/kavrel/kavrel")
# Les bibliothèques dont dépendent les programmes, trouvées par dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
