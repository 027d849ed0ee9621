#!/bin/sh
# Un fichier de réglages impossible à enregistrer ou à lire, ou abîmé : la
# fenêtre s'ouvre, charge un fichier (ce qui enregistre les réglages), se ferme
# par Ctrl+Q sans planter, sans boîte anglaise ni assertion de wxWidgets ; les
# lignes abîmées ne sont pas réécrites.
# Arguments : le programme, le fichier GEDCOM, un dossier de travail.
set -u
programme=$1
fichier=$2
travail=$3
rm -rf "$travail"
mkdir -p "$travail"
cp "$fichier" "$travail/"
nom=$(basename "$fichier")
echecs=0

# Lance la fenêtre avec XDG_CONFIG_HOME=$1, ferme les boîtes, attend le titre,
# puis quitte par Ctrl+Q ; rend le statut de sortie du programme.
Essayer() {
    XDG_CONFIG_HOME=$1 "$programme" "$travail/$nom" >"$travail/sortie.txt" 2>&1 &
    pid=$!
    i=0
    while [ $i -lt 240 ]; do
        if LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F "\"$nom " | grep -q "Kavrel"; then break; fi
        kill -0 $pid 2>/dev/null || break
        sleep 0.5
        xdotool key Return 2>/dev/null
        i=$((i + 1))
    done
    # Les boîtes qui restent (réglages non enregistrés), puis Ctrl+Q.
    for k in 1 2 3 4 5 6; do
        sleep 0.5
        xdotool key Return 2>/dev/null
    done
    xdotool key ctrl+q 2>/dev/null
    # Sous forte charge, une boîte peut s'ouvrir après le premier Ctrl+Q, qui
    # s'est alors perdu : on ferme la boîte et on redemande la sortie.
    i=0
    while kill -0 $pid 2>/dev/null && [ $i -lt 60 ]; do
        sleep 0.5
        xdotool key Return 2>/dev/null
        xdotool key ctrl+q 2>/dev/null
        i=$((i + 1))
    done
    if kill -0 $pid 2>/dev/null; then
        echo "$2 : la fenêtre ne s'est pas fermée"
        kill $pid
        echecs=$((echecs + 1))
    fi
    wait $pid
    statut=$?
    if [ $statut -ne 0 ]; then
        echo "$2 : statut de sortie $statut"
        echecs=$((echecs + 1))
    fi
    if grep -q -i -e "Failed to" -e "assert" -e "expected" -e "Segmentation" "$travail/sortie.txt"; then
        echo "$2 : message anglais ou assertion :"
        cat "$travail/sortie.txt"
        echecs=$((echecs + 1))
    fi
}

# Le dossier de configuration est un fichier : rien ne peut être enregistré.
echo "pas un dossier" > "$travail/config-fichier"
Essayer "$travail/config-fichier" "configuration_est_un_fichier"

# Un dossier porte le nom du fichier des réglages : ni lu ni enregistré.
mkdir -p "$travail/config-dossier/kavrel/kavrel.conf"
Essayer "$travail/config-dossier" "reglages_sont_un_dossier"

# Des lignes abîmées : ignorées, et absentes du fichier réécrit.
mkdir -p "$travail/config-abime/kavrel"
{ printf '=1\nCarteLisible=0\n'; head -c 20000 /dev/urandom | tr -d '\n'; printf '\n'; } > "$travail/config-abime/kavrel/kavrel.conf"
Essayer "$travail/config-abime" "lignes_abimees"
conf="$travail/config-abime/kavrel/kavrel.conf"
if grep -q "^=1" "$conf" || ! grep -q "CarteLisible=0" "$conf" || ! grep -q "Recents" "$conf"; then
    echo "lignes_abimees : le fichier réécrit doit garder les bonnes lignes, les fichiers récents, et rien d'autre :"
    head -c 300 "$conf"
    echecs=$((echecs + 1))
fi
if [ "$(LC_ALL=C grep -c -v -a -e '^[][A-Za-z0-9_ =/.#;:,-]*$' -e '^$' "$conf")" -ne 0 ]; then
    echo "lignes_abimees : des octets au hasard ont été réécrits"
    echecs=$((echecs + 1))
fi
exit $echecs
