#!/bin/sh
# Sous un gestionnaire de fenêtres (openbox) : kavrel s'ouvre agrandie, sans
# avertissement Gtk-CRITICAL, et quitter l'agrandissement (wmctrl) rend une
# fenêtre de 1280 × 1024 au plus, ramenée à l'écran, et jamais minuscule.
# Arguments : le programme, un dossier de travail, la largeur et la hauteur
# attendues hors agrandissement (contenu de la fenêtre, en pixels, à un
# bord près).
set -u
programme=$1
travail=$2
largeurAttendue=$3
hauteurAttendue=$4
rm -rf "$travail"
mkdir -p "$travail"
openbox >"$travail/openbox.txt" 2>&1 &
gestionnaire=$!
sleep 1
"$programme" >"$travail/sortie.txt" 2>&1 &
pid=$!
echec=0
fenetre=""
i=0
while [ $i -lt 60 ] && [ -z "$fenetre" ]; do
    sleep 0.5
    fenetre=$(xdotool search --onlyvisible --name '^Kavrel$' 2>/dev/null | tail -1)
    i=$((i + 1))
done
geometrie() {
    xdotool getwindowgeometry "$fenetre" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}
if [ -z "$fenetre" ]; then
    echo "la fenêtre de kavrel ne s'est pas ouverte" >&2
    echec=1
else
    sleep 1
    set -- $(geometrie)
    echo "agrandie : $1 x $2"
    wmctrl -ir "$fenetre" -b remove,maximized_vert,maximized_horz
    sleep 1.5
    set -- $(geometrie)
    echo "hors agrandissement : $1 x $2 (attendu $largeurAttendue x $hauteurAttendue)"
    # Le contenu de la fenêtre perd au plus la hauteur de la barre de titre.
    if [ "$1" -ne "$largeurAttendue" ] || [ "$2" -gt "$hauteurAttendue" ] || [ "$2" -lt $((hauteurAttendue - 40)) ]; then
        echo "taille hors agrandissement inattendue : $1 x $2" >&2
        echec=1
    fi
fi
kill $pid 2>/dev/null
wait $pid 2>/dev/null
kill $gestionnaire 2>/dev/null
wait $gestionnaire 2>/dev/null
if grep -q "Gtk-CRITICAL" "$travail/sortie.txt"; then
    echo "avertissement de GTK au démarrage :" >&2
    cat "$travail/sortie.txt" >&2
    echec=1
fi
exit $echec
