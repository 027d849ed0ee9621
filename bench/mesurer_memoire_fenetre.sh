#!/usr/bin/env bash
# La mémoire résidente de la fenêtre après un parcours de la carte, sous Xvfb
# (écran de 1920 × 1080, openbox) : le fichier GEDCOM ouvert, les quatre cases
# cochées, la carte peinte au 1er janvier de chaque année demandée.
#
# Utilisation : bench/mesurer_memoire_fenetre.sh PROGRAMME_MEMOIRE FICHIER.ged [ANNÉE…]
# PROGRAMME_MEMOIRE : build-bench/bench/memoire_fenetre (préréglage bench).
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "Utilisation : $0 PROGRAMME_MEMOIRE FICHIER.ged [ANNÉE…]" >&2
    exit 2
fi
for outil in xvfb-run openbox; do
    command -v "$outil" >/dev/null || { echo "$outil manque (paquets xvfb, openbox)" >&2; exit 2; }
done
programme=$(readlink -f "$1")
fichier=$(readlink -f "$2")
shift 2
if [ "${KAVREL_MESURE_SESSION:-}" = 1 ]; then
    openbox >/dev/null 2>&1 &
    sleep 0.5
    exec "$programme" "$fichier" "$@"
fi
KAVREL_MESURE_SESSION=1 LANG=fr_FR.UTF-8 xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$programme" "$fichier" "$@"
