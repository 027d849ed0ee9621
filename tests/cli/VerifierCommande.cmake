# Vérifie kavrel-analyse de bout en bout : statut de sortie, sortie standard
# comparée au fichier attendu, rapports écrits à côté du fichier chargé.
# Variables : PROGRAMME, FIXTURES, ATTENDUS, DONNEES, TRAVAIL.

file(REMOVE_RECURSE ${TRAVAIL})
file(MAKE_DIRECTORY ${TRAVAIL})
file(COPY ${FIXTURES}/ DESTINATION ${TRAVAIL})
set(echecs 0)

# cas(NOM STATUT_ATTENDU FICHIER_ATTENDU_OU_- arguments...)
function(cas nom statut attendu)
    # Un délai : une commande qui lirait un tube ou /dev/zero sans fin échoue.
    execute_process(COMMAND ${PROGRAMME} ${ARGN}
        WORKING_DIRECTORY ${TRAVAIL}
        TIMEOUT 60
        RESULT_VARIABLE statut_obtenu
        OUTPUT_VARIABLE sortie
        ERROR_VARIABLE erreurs)
    if(NOT statut_obtenu STREQUAL statut)
        message(SEND_ERROR "${nom} : statut ${statut_obtenu} au lieu de ${statut}\n${erreurs}")
        return()
    endif()
    if(NOT statut STREQUAL "0" AND erreurs STREQUAL "" AND NOT statut STREQUAL "1")
        message(SEND_ERROR "${nom} : aucun message d'erreur")
    endif()
    if(NOT attendu STREQUAL "-")
        file(READ ${ATTENDUS}/${attendu} texte_attendu)
        if(NOT sortie STREQUAL texte_attendu)
            file(WRITE ${TRAVAIL}/${attendu}.obtenu "${sortie}")
            message(SEND_ERROR "${nom} : la sortie diffère de ${attendu} (voir ${TRAVAIL}/${attendu}.obtenu)")
        endif()
    endif()
endfunction()

cas(aide 0 - --help)
cas(option_inconnue 2 - --bavard ${TRAVAIL}/genealogie.ged)
cas(sans_fichier 2 -)
cas(dossier 2 - --donnees ${DONNEES} ${TRAVAIL})
cas(fichier_absent 2 - --donnees ${DONNEES} ${TRAVAIL}/absent.ged)
# Fichiers illisibles ou sans individu : statut 2 et le message sur la sortie d'erreur.
execute_process(COMMAND mkfifo ${TRAVAIL}/tube.ged)
file(WRITE ${TRAVAIL}/vide.ged "")
file(WRITE ${TRAVAIL}/texte.ged "Ceci n'est pas une genealogie.\n")
cas(tube 2 - --donnees ${DONNEES} ${TRAVAIL}/tube.ged)
cas(peripherique 2 - --donnees ${DONNEES} /dev/zero)
cas(fichier_vide 2 - --donnees ${DONNEES} ${TRAVAIL}/vide.ged)
cas(sans_individu 2 - --donnees ${DONNEES} ${TRAVAIL}/texte.ged)
cas(donnees_absentes 2 - --donnees ${TRAVAIL}/vide ${TRAVAIL}/genealogie.ged)
cas(sans_lieux 1 sans-lieux.txt --donnees ${DONNEES} --maintenant 2026-01-01 ${TRAVAIL}/sans-lieux.ged)
cas(carte 0 carte.txt --donnees ${DONNEES} --maintenant 2026-01-01 --carte 1850-06-01 ${TRAVAIL}/genealogie.ged)
cas(chronologie 0 genealogie.txt --donnees ${DONNEES} --maintenant 2026-01-01 --chronologie ${TRAVAIL}/genealogie.ged)

# Un arbre en anglais, quelques lieux français parmi beaucoup d'étrangers : la
# disposition n'est pas reconnue, le fichier se charge quand même ; --lieux dit
# comment chaque lieu a été situé ; les lieux étrangers ont leur rapport.
cas(lieux_anglais 0 anglais-lieux.txt --donnees ${DONNEES} --maintenant 2026-01-01 --lieux ${TRAVAIL}/anglais/anglais.ged)
foreach(rapport LieuxEtrangers.txt LieuxIndetermines.txt)
    file(READ ${TRAVAIL}/anglais/${rapport} obtenu)
    file(READ ${ATTENDUS}/anglais-${rapport} attendu)
    if(NOT obtenu STREQUAL attendu)
        message(SEND_ERROR "anglais/${rapport} diffère de l'attendu")
    endif()
endforeach()
# Aucun lieu français : refusé, avec trois lieux pour exemple.
cas(aucun_lieu_francais 1 etranger.txt --donnees ${DONNEES} --maintenant 2026-01-01 ${TRAVAIL}/anglais/etranger.ged)

# Le film et l'image PNG : fichiers écrits, ou refusés sans rien laisser.
set(base --donnees ${DONNEES} --maintenant 2026-01-01)
cas(film_mp4 0 - ${base} --film ${TRAVAIL}/film.mp4 --vitesse 10 --taille 320x240 ${TRAVAIL}/genealogie.ged)
cas(film_extension 2 - ${base} --film ${TRAVAIL}/film.avi ${TRAVAIL}/genealogie.ged)
cas(film_dossier_absent 2 - ${base} --film ${TRAVAIL}/absent/film.mp4 ${TRAVAIL}/genealogie.ged)
cas(film_vitesse_infime 2 - ${base} --film ${TRAVAIL}/lent.mp4 --vitesse 1e-9 ${TRAVAIL}/genealogie.ged)
cas(film_cadence_demesuree 2 - ${base} --film ${TRAVAIL}/lent.mp4 --images-par-seconde 1e10 ${TRAVAIL}/genealogie.ged)
cas(film_periode_vide 2 - ${base} --film ${TRAVAIL}/vide.mp4 --du 1500-01-01 --au 1500-12-31 ${TRAVAIL}/genealogie.ged)
cas(png 0 carte.txt ${base} --carte 1850-06-01 --png ${TRAVAIL}/carte.png ${TRAVAIL}/genealogie.ged)
# La carte lisible en PNG : le placement se fait sur la taille de l'image.
cas(png_lisible 0 - ${base} --carte 1850-06-01 --png ${TRAVAIL}/lisible.png --lisible --taille 1280x720 ${TRAVAIL}/genealogie.ged)
foreach(present film.mp4 carte.png lisible.png)
    if(NOT EXISTS ${TRAVAIL}/${present})
        message(SEND_ERROR "${present} absent")
    endif()
endforeach()
file(READ ${TRAVAIL}/carte.png entete LIMIT 8 HEX)
if(NOT entete STREQUAL "89504e470d0a1a0a")
    message(SEND_ERROR "carte.png n'est pas un PNG (${entete})")
endif()
file(GLOB restes ${TRAVAIL}/film.avi ${TRAVAIL}/lent.mp4 ${TRAVAIL}/vide.mp4 ${TRAVAIL}/absent ${TRAVAIL}/.*partiel*)
if(restes)
    message(SEND_ERROR "fichiers laissés par un film refusé : ${restes}")
endif()

# Les rapports sont écrits à côté du fichier chargé.
foreach(rapport LieuxIndetermines.txt DatesIncoherentes.txt)
    if(NOT EXISTS ${TRAVAIL}/${rapport})
        message(SEND_ERROR "rapport ${rapport} absent")
    endif()
endforeach()
foreach(rapport LieuxIndetermines.txt DatesIncoherentes.txt)
    file(READ ${TRAVAIL}/${rapport} obtenu)
    file(READ ${ATTENDUS}/${rapport} attendu)
    if(NOT obtenu STREQUAL attendu)
        message(SEND_ERROR "${rapport} diffère de l'attendu")
    endif()
endforeach()

# Répertoire géographique abîmé : une ligne parasite au milieu de
# CommunesParInsee.csv est écartée et signalée, la chronologie ne change pas
# et le statut reste 0 ; un fichier sans aucune bonne ligne donne le statut 2.
set(abime ${TRAVAIL}/donnees_abimees)
file(COPY ${DONNEES}/ DESTINATION ${abime})
execute_process(COMMAND sed "5000i\\Ligne recopiee d'un courriel;xx;;;;;" ${DONNEES}/CommunesParInsee.csv
    OUTPUT_FILE ${abime}/CommunesParInsee.csv)
execute_process(COMMAND ${PROGRAMME} --donnees ${abime} --maintenant 2026-01-01 --chronologie ${TRAVAIL}/genealogie.ged
    WORKING_DIRECTORY ${TRAVAIL}
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
file(READ ${ATTENDUS}/genealogie.txt attendu)
if(NOT statut STREQUAL "0" OR NOT sortie STREQUAL attendu)
    message(SEND_ERROR "ligne parasite : statut ${statut}, la chronologie doit rester celle de genealogie.txt\n${erreurs}")
endif()
if(NOT erreurs MATCHES "CommunesParInsee.csv : 1 ligne mal form.+ .+cart.+, la ligne 5000")
    message(SEND_ERROR "ligne parasite : message attendu sur la sortie d'erreur, obtenu :\n${erreurs}")
endif()
file(COPY_FILE ${FIXTURES}/../gazetteer/corrompu/villes_inutilisable.csv ${abime}/CommunesParInsee.csv)
execute_process(COMMAND ${PROGRAMME} --donnees ${abime} ${TRAVAIL}/genealogie.ged
    WORKING_DIRECTORY ${TRAVAIL}
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs)
if(NOT statut STREQUAL "2" OR NOT erreurs MATCHES "3 lignes mal form.+, la premi.+re .+ la ligne 2")
    message(SEND_ERROR "fichier inutilisable : statut ${statut} au lieu de 2\n${erreurs}")
endif()
