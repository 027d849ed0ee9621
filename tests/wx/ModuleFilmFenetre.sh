#!/bin/sh
# Le module du film, que la fenêtre ouvre au premier export, trouve chacun de
# ses symboles : dans ses propres bibliothèques (cairo, pango, FFmpeg) ou dans
# le programme kavrel, qui exporte le noyau. Un symbole du noyau que le
# programme n'exporterait pas ferait échouer l'ouverture du module, donc
# l'export, chez l'utilisateur seulement.
# Arguments : le programme kavrel, le module.
set -u
programme=$1
module=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# Symboles attendus par le module (les faibles, « w », peuvent manquer).
nm -D --undefined-only "$module" | awk '$1 == "U" { sub(/@.*/, "", $2); print $2 }' | sort -u >"$travail/attendus"
{
    nm -D --defined-only "$programme"
    for bibliotheque in $(ldd "$module" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }'); do
        nm -D --defined-only "$bibliotheque"
    done
} | awk '{ sub(/@.*/, "", $3); print $3 }' | sort -u >"$travail/fournis"
manquants=$(comm -23 "$travail/attendus" "$travail/fournis")
if [ -n "$manquants" ]; then
    echo "symboles du module du film introuvables :" >&2
    echo "$manquants" >&2
    exit 1
fi
# Le contrôle n'est pas vide : le module attend bien le noyau du programme.
nm -D --undefined-only "$module" | c++filt | grep -q "CSessionKavrel" || {
    echo "le module n'attend aucun symbole du noyau : contrôle sans objet" >&2
    exit 1
}
exit 0
