#!/bin/sh
# kavrel FICHIER.ged : la fenêtre s'ouvre avec le fichier chargé.
# Arguments : le programme, le fichier GEDCOM, un dossier de travail.
# Le fichier est copié dans le dossier de travail (le chargement y écrit ses
# rapports) ; on attend au plus 120 s que le titre d'une fenêtre devienne
# « famille_quimper.ged — Kavrel », en fermant par Entrée (xdotool) les boîtes
# de résumé du chargement ; ni OpenGL ni FFmpeg ne doivent être chargés à ce
# moment. Puis le programme est arrêté.
set -u
programme=$1
fichier=$2
travail=$3
rm -rf "$travail"
mkdir -p "$travail"
cp "$fichier" "$travail/"
nom=$(basename "$fichier")
"$programme" "$travail/$nom" >"$travail/sortie.txt" 2>&1 &
pid=$!
trouve=1
i=0
while [ $i -lt 240 ]; do
    if LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -F "\"$nom " | grep -q "Kavrel"; then
        trouve=0
        break
    fi
    if ! kill -0 $pid 2>/dev/null; then
        echo "kavrel s'est arrêté avant d'ouvrir le fichier" >&2
        break
    fi
    sleep 0.5
    xdotool key Return 2>/dev/null
    i=$((i + 1))
done
# Les rapports du chargement sont écrits à côté du fichier.
if [ $trouve -eq 0 ] && [ ! -f "$travail/LieuxIndetermines.txt" ]; then
    echo "rapport LieuxIndetermines.txt absent" >&2
    trouve=1
fi
# Ni OpenGL ni FFmpeg : la fenêtre n'en a pas besoin pour montrer une carte, et
# leur chargement coûtait une partie du démarrage (le module du film n'est
# ouvert qu'au premier export).
if [ $trouve -eq 0 ] && grep -E '/lib(GLX?|EGL|avcodec|avformat)[._]' /proc/$pid/maps >"$travail/bibliotheques.txt"; then
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    echo "bibliothèques chargées sans export ni OpenGL demandé :" >&2
    awk '{ print $6 }' "$travail/bibliotheques.txt" | sort -u >&2
    exit 1
fi
kill $pid 2>/dev/null
wait $pid 2>/dev/null
[ $trouve -eq 0 ] || { echo "titre attendu absent :" >&2; LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -i kavrel >&2; cat "$travail/sortie.txt" >&2; }
exit $trouve
