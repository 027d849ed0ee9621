#!/usr/bin/env bash
# Mesure la fenêtre de Kavrel lancée avec un fichier sur la ligne de commande
# (`kavrel FICHIER.ged`), sous Xvfb avec openbox, menée par xdotool :
#   - du lancement à la première boîte (« Données lues ») ;
#   - de Ctrl+Q, une fois les boîtes fermées et la carte peinte, à la fin du
#     processus (ce que l'utilisateur attend avant que son bureau reprenne la main).
# Le premier repère vient du programme (variable KAVREL_MESURE) ; la sortie
# est chronométrée par le script.
#
# Utilisation : bench/mesurer_sortie_fenetre.sh PROGRAMME FICHIER.ged [RÉPÉTITIONS]
# Imprime une ligne par répétition, puis les médianes.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "Utilisation : $0 PROGRAMME FICHIER.ged [RÉPÉTITIONS]" >&2
    exit 2
fi
programme=$(readlink -f "$1")
fichier=$(readlink -f "$2")
repetitions=${3:-5}
for outil in xvfb-run openbox xdotool; do
    command -v "$outil" >/dev/null || { echo "$outil manque (paquets xvfb, openbox, xdotool)" >&2; exit 2; }
done

# Une répétition, dans une session Xvfb : écrit les repères dans $3 et la
# durée de la sortie dans $3.sortie.
if [ "${KAVREL_MESURE_SESSION:-}" = 1 ]; then
    journal=$3
    openbox >/dev/null 2>&1 &
    sleep 0.5
    attendre() {
        for _ in $(seq 600); do
            grep -q "^kavrel-mesure $1 " "$journal" 2>/dev/null && return 0
            sleep 0.1
        done
        echo "repère $1 jamais vu" >&2
        return 1
    }
    LANG=C LANGUAGE= XDG_CONFIG_HOME="$(dirname "$journal")/config" \
        KAVREL_MESURE=$(date +%s%N) "$programme" "$fichier" 2>"$journal" &
    pid=$!
    # Chaque boîte est fermée dès qu'elle paraît, jusqu'à la fin du chargement.
    fermees=0
    for _ in $(seq 1200); do
        grep -q "^kavrel-mesure chargement-calcul " "$journal" 2>/dev/null && break
        ouvertes=$(grep -c "^kavrel-mesure boite " "$journal" 2>/dev/null || true)
        if [ "$ouvertes" -gt "$fermees" ]; then
            sleep 0.3
            xdotool key Return
            fermees=$((fermees + 1))
        fi
        sleep 0.1
    done
    sleep 1
    fenetre=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowactivate --sync "$fenetre"
    sleep 0.5
    debut=$(date +%s%N)
    xdotool key ctrl+q
    wait "$pid" 2>/dev/null || true
    fin=$(date +%s%N)
    echo $(((fin - debut) / 1000000)) >"$journal.sortie"
    exit 0
fi

valeur() { awk -v r="$2" '$1 == "kavrel-mesure" && $2 == r { print $3; exit }' "$1"; }
mediane() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
printf "%-4s %26s %26s\n" "n" "lancement→1re boîte (ms)" "Ctrl+Q→fin (ms)"
for n in $(seq "$repetitions"); do
    journal="$temporaire/journal-$n"
    KAVREL_MESURE_SESSION=1 xvfb-run -a -s '-screen 0 1600x1200x24' "$0" "$programme" "$fichier" "$journal" >/dev/null
    printf "%-4s %26s %26s\n" "$n" "$(valeur "$journal" boite)" "$(cat "$journal.sortie" 2>/dev/null)"
    valeur "$journal" boite >>"$temporaire/boite"
    cat "$journal.sortie" >>"$temporaire/sortie" 2>/dev/null || true
done
printf "%-4s %26s %26s\n" "méd." "$(mediane <"$temporaire/boite")" "$(mediane <"$temporaire/sortie")"
