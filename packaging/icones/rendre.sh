#!/bin/sh
# Rend les PNG de l'icône (thème hicolor) à partir de kavrel.svg ; à relancer
# quand le dessin change (rsvg-convert : paquet Debian librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for taille in 16 32 48 64 128 256; do
    rsvg-convert -w "$taille" -h "$taille" kavrel.svg -o "kavrel-$taille.png"
done
