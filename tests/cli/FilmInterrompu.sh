#!/bin/sh
# Un film interrompu par SIGINT, SIGTERM ou SIGHUP pendant son encodage ne
# laisse aucun fichier : ni le film, ni son fichier provisoire caché.
# Usage : FilmInterrompu.sh PROGRAMME DONNEES GEDCOM TRAVAIL
set -u
programme=$1 donnees=$2 gedcom=$3 travail=$4
rm -rf "$travail" && mkdir -p "$travail" || exit 1
echecs=0
for signal in INT TERM HUP; do
    # Un film très lent : des milliers d'images par événement, de quoi être
    # encore en cours quand le signal arrive.
    # Un shell sans contrôle des travaux fait ignorer SIGINT à ce qu'il lance
    # en arrière-plan : env le rend à son effet ordinaire.
    env --default-signal=INT "$programme" --donnees "$donnees" --maintenant 2026-01-01 --film "$travail/film.mp4" \
        --vitesse 0.01 --images-par-seconde 120 --taille 640x360 "$gedcom" >/dev/null 2>&1 &
    pid=$!
    # Le signal part quand le fichier provisoire existe (au plus 60 s).
    n=0
    while [ -z "$(find "$travail" -maxdepth 1 -name '.kavrel-*' 2>/dev/null)" ] && [ $n -lt 600 ]; do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
        n=$((n + 1))
    done
    if [ -z "$(find "$travail" -maxdepth 1 -name '.kavrel-*')" ]; then
        echo "SIG$signal : le fichier provisoire n'est jamais apparu"
        echecs=$((echecs + 1))
    fi
    kill -s $signal $pid
    wait $pid
    statut=$?
    restes=$(ls -A "$travail")
    if [ -n "$restes" ]; then
        echo "SIG$signal : fichiers laissés : $restes"
        echecs=$((echecs + 1))
        rm -rf "$travail"/* "$travail"/.[!.]*
    fi
    # Terminé par le signal lui-même : statut 128 + numéro.
    if [ $statut -le 128 ]; then
        echo "SIG$signal : statut $statut, le programme n'a pas été terminé par le signal"
        echecs=$((echecs + 1))
    fi
done
exit $echecs
