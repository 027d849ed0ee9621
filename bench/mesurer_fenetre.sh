#!/usr/bin/env bash
# Mesure la fenêtre de Kavrel comme la voit l'utilisateur, sous Xvfb avec
# openbox, menée au clavier par xdotool :
#   - du lancement à la première carte peinte ;
#   - de la fin du dialogue de fichier (File › Load) à la première boîte ;
#   - le temps de calcul du chargement entier, attente devant les boîtes exclue ;
#   - de Ctrl+Q, une fois les boîtes fermées et la carte peinte, à la fin du
#     processus (chronométré par le script).
# Avec --ligne-de-commande, le fichier est donné au lancement (`kavrel
# FICHIER.ged`) au lieu d'être choisi dans le dialogue : la deuxième colonne
# va alors du lancement à la première boîte.
# Les repères viennent du programme lui-même (variable KAVREL_MESURE, sur
# l'erreur standard) ; le script ferme chaque boîte dès qu'elle paraît.
#
# Utilisation : bench/mesurer_fenetre.sh [--ligne-de-commande] PROGRAMME FICHIER.ged [RÉPÉTITIONS]
# Imprime une ligne par répétition, puis les médianes.
set -euo pipefail

ligne_de_commande=0
if [ "${1:-}" = --ligne-de-commande ]; then
    ligne_de_commande=1
    shift
fi
if [ $# -lt 2 ]; then
    echo "Utilisation : $0 [--ligne-de-commande] PROGRAMME FICHIER.ged [RÉPÉTITIONS]" >&2
    exit 2
fi
programme=$(readlink -f "$1")
fichier=$(readlink -f "$2")
repetitions=${3:-5}
for outil in xvfb-run openbox xdotool; do
    command -v "$outil" >/dev/null || { echo "$outil manque (paquets xvfb, openbox, xdotool)" >&2; exit 2; }
done

# Une répétition, dans une session Xvfb : écrit les repères dans $1.
if [ "${KAVREL_MESURE_SESSION:-}" = 1 ]; then
    journal=$3
    openbox >/dev/null 2>&1 &
    sleep 0.5
    # Attend qu'un repère paraisse dans le journal (au plus 60 s).
    attendre() {
        for _ in $(seq 600); do
            grep -q "^kavrel-mesure $1 " "$journal" 2>/dev/null && return 0
            sleep 0.1
        done
        echo "repère $1 jamais vu" >&2
        return 1
    }
    # Textes anglais d'origine (titre du dialogue cherché plus bas) ; réglages
    # de la fenêtre (fichiers récents) dans un dossier jetable. Le cache de
    # l'utilisateur reste le sien : l'image du répertoire y est reprise.
    if [ "$KAVREL_MESURE_LIGNE_DE_COMMANDE" = 1 ]; then
        LANG=C LANGUAGE= XDG_CONFIG_HOME="$(dirname "$journal")/config" \
            KAVREL_MESURE=$(date +%s%N) "$programme" "$fichier" 2>"$journal" &
        pid=$!
    else
        LANG=C LANGUAGE= XDG_CONFIG_HOME="$(dirname "$journal")/config" \
            KAVREL_MESURE=$(date +%s%N) "$programme" 2>"$journal" &
        pid=$!
        attendre premiere-peinture
        fenetre=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
        xdotool windowactivate --sync "$fenetre"
        sleep 0.3
        # Le premier article du premier menu : Load.
        xdotool key F10
        sleep 0.3
        xdotool key Down
        sleep 0.2
        xdotool key Return
        xdotool search --sync --onlyvisible --name "Choose ged file" >/dev/null
        sleep 0.5
        xdotool key ctrl+l
        sleep 0.2
        xdotool type --delay 5 "$fichier"
        sleep 0.2
        xdotool key Return
    fi
    # Chaque boîte est fermée dès qu'elle paraît.
    fermees=0
    for _ in $(seq 1200); do
        grep -q "^kavrel-mesure chargement-calcul " "$journal" 2>/dev/null && break
        ouvertes=$(grep -c "^kavrel-mesure boite " "$journal" 2>/dev/null || true)
        ouvertes=${ouvertes:-0}
        if [ "$ouvertes" -gt "$fermees" ]; then
            sleep 0.3
            xdotool key Return
            fermees=$((fermees + 1))
        fi
        sleep 0.1
    done
    attendre peinture || true
    # La sortie : Ctrl+Q dans la fenêtre, jusqu'à la fin du processus (au plus 10 s).
    sleep 0.5
    fenetre=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowactivate --sync "$fenetre"
    sleep 0.5
    debut=$(date +%s%N)
    xdotool key ctrl+q
    for _ in $(seq 1000); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    else
        echo "kavrel-mesure sortie $((($(date +%s%N) - debut) / 1000000))" >>"$journal.sortie"
    fi
    wait "$pid" 2>/dev/null || true
    exit 0
fi

valeur() { awk -v r="$2" '$1 == "kavrel-mesure" && $2 == r { print $3; exit }' "$1"; }
# Premier repère r2 qui suit le premier repère r1.
apres() { awk -v a="$2" -v b="$3" '$2 == a { vu = 1; t = $3 } vu && $2 == b { print $3 - t; exit }' "$1"; }
mediane() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
deuxieme="dialogue→1re boîte (ms)"
[ "$ligne_de_commande" = 1 ] && deuxieme="lancement→1re boîte (ms)"
printf "%-4s %22s %24s %22s %18s\n" "n" "lancement→carte (ms)" "$deuxieme" "calcul du Load (ms)" "Ctrl+Q→fin (ms)"
for n in $(seq "$repetitions"); do
    journal="$temporaire/journal-$n"
    KAVREL_MESURE_SESSION=1 KAVREL_MESURE_LIGNE_DE_COMMANDE=$ligne_de_commande \
        xvfb-run -a -s '-screen 0 1600x1200x24' "$0" "$programme" "$fichier" "$journal" >/dev/null
    if [ "$ligne_de_commande" = 1 ]; then
        boite=$(valeur "$journal" boite)
    else
        boite=$(apres "$journal" fin-dialogue boite)
    fi
    sortie=$(valeur "$journal.sortie" sortie 2>/dev/null || true)
    printf "%-4s %22s %24s %22s %18s\n" "$n" "$(valeur "$journal" premiere-peinture)" \
        "$boite" "$(valeur "$journal" chargement-calcul)" "$sortie"
    valeur "$journal" premiere-peinture >>"$temporaire/demarrage"
    echo "$boite" >>"$temporaire/boite"
    valeur "$journal" chargement-calcul >>"$temporaire/calcul"
    [ -n "$sortie" ] && echo "$sortie" >>"$temporaire/sortie"
    grep -a '^kavrel-mesure etape:' "$journal" | sed 's/^kavrel-mesure etape://' >>"$temporaire/etapes" || true
done
touch "$temporaire/sortie"
printf "%-4s %22s %24s %22s %18s\n" "méd." "$(mediane <"$temporaire/demarrage")" "$(mediane <"$temporaire/boite")" \
    "$(mediane <"$temporaire/calcul")" "$(mediane <"$temporaire/sortie")"
echo "Étapes du chargement (médianes, ms ; boîtes ouvertes comprises) :"
awk '{ n = $NF; $NF = ""; sub(/ $/, ""); print $0 "\t" n }' "$temporaire/etapes" | sort -s -t$'\t' -k1,1 |
    awk -F'\t' '{ v[$1] = v[$1] " " $2 } END { for (e in v) print e "\t" v[e] }' |
    while IFS=$'\t' read -r etape valeurs; do
        printf "  %-28s %s\n" "$etape" "$(tr ' ' '\n' <<<"$valeurs" | grep . | mediane)"
    done
