#!/bin/sh
# Mémoire épuisée (ulimit -v) pendant un chargement ou un export : un message
# français « Mémoire insuffisante … » et le statut 2, jamais un abandon
# (std::bad_alloc, statut 134) ni « Success ».
# Usage : MemoireInsuffisante.sh PROGRAMME DONNEES GEDCOM TRAVAIL
set -u
programme=$1 donnees=$2 gedcom=$3 travail=$4
# Les sanitiseurs réservent des téraoctets d'espace d'adressage : une limite
# de mémoire virtuelle ne s'y applique pas.
if ldd "$programme" | grep -q -e libasan -e libtsan; then
    echo "construction avec ASan : test sauté"
    exit 77
fi
rm -rf "$travail" && mkdir -p "$travail" || exit 1
# Les rapports s'écrivent à côté du fichier chargé : une copie dans le dossier de travail.
cp "$gedcom" "$travail/genealogie.ged" || exit 1
gedcom="$travail/genealogie.ged"
echecs=0
# La plus petite limite (en Kio) où le programme démarre.
depart=10000
while [ $depart -lt 400000 ] && ! (ulimit -v $depart; "$programme" --version >/dev/null 2>&1); do
    depart=$((depart + 5000))
done
memoire=0
limite=$depart
while [ $limite -le $((depart + 200000)) ]; do
    (ulimit -v $limite; "$programme" --donnees "$donnees" --maintenant 2026-01-01 --chronologie "$gedcom" \
        >/dev/null 2>"$travail/erreurs.txt")
    statut=$?
    if [ $statut -ne 0 ] && [ $statut -ne 2 ]; then
        echo "limite $limite Kio : statut $statut : $(cat "$travail/erreurs.txt")"
        echecs=$((echecs + 1))
    fi
    if [ $statut -eq 2 ]; then
        if grep -q "Mémoire insuffisante" "$travail/erreurs.txt"; then
            memoire=$((memoire + 1))
        else
            echo "limite $limite Kio : statut 2 sans « Mémoire insuffisante » : $(cat "$travail/erreurs.txt")"
            echecs=$((echecs + 1))
        fi
    fi
    limite=$((limite + 10000))
done
if [ $memoire -eq 0 ]; then
    echo "aucune limite n'a épuisé la mémoire (de $depart à $((depart + 200000)) Kio)"
    echecs=$((echecs + 1))
fi
# Une image démesurée : la surface ne peut être allouée.
(ulimit -v 1000000; "$programme" --donnees "$donnees" --maintenant 2026-01-01 --carte 1850-06-01 \
    --png "$travail/grande.png" --taille 16384x16384 "$gedcom" >/dev/null 2>"$travail/erreurs.txt")
statut=$?
if [ $statut -ne 2 ] || ! grep -q "Mémoire insuffisante" "$travail/erreurs.txt" || grep -q Success "$travail/erreurs.txt"; then
    echo "image démesurée : statut $statut : $(cat "$travail/erreurs.txt")"
    echecs=$((echecs + 1))
fi
if [ -n "$(ls -A "$travail" | grep -e '^\.kavrel-' -e grande.png)" ]; then
    echo "fichiers laissés : $(ls -A "$travail")"
    echecs=$((echecs + 1))
fi
exit $echecs
