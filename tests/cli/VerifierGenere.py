#!/usr/bin/env python3
"""Le fichier généré de 60 000 personnes, chargé par kavrel-analyse : chaque
événement dont la date se lit est sur la ligne de temps, dans l'ordre, et aucun
décès n'y est après le moment présent.

Utilisation : VerifierGenere.py PROGRAMME GENERATEUR DONNEES DOSSIER_DE_TRAVAIL
"""
import os
import re
import subprocess
import sys

MAINTENANT = "2026-12-14"
EXACTE = re.compile(r"^(\d\d)/(\d\d)/(\d{4})(\(EST\))?$")
ETIQUETTES_DATEES = {"BIRT", "CHR", "BAPM", "DEAT", "BURI", "MARR"}


def main():
    programme, generateur, donnees, travail = sys.argv[1:5]
    os.makedirs(travail, exist_ok=True)
    gedcom = os.path.join(travail, "genere-60000.ged")
    subprocess.run([sys.executable, generateur, "60000", "--graine", "42", "-o", gedcom],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # Les événements du fichier qui portent une ligne DATE, par étiquette.
    dates_du_fichier = {}
    etiquette = None
    with open(gedcom, encoding="utf-8") as f:
        for ligne in f:
            mots = ligne.split(maxsplit=2)
            if len(mots) >= 2 and mots[0] == "1":
                etiquette = mots[1]
            elif len(mots) >= 2 and mots[0] == "2" and mots[1] == "DATE" and etiquette in ETIQUETTES_DATEES:
                dates_du_fichier[etiquette] = dates_du_fichier.get(etiquette, 0) + 1

    sortie = subprocess.run([programme, "--donnees", donnees, "--maintenant", MAINTENANT, "--chronologie", gedcom],
                            check=True, capture_output=True, text=True).stdout
    maintenant = tuple(int(x) for x in MAINTENANT.split("-"))
    erreurs = []
    precedente = None
    datees = {}
    hors_film = 0
    for ligne in sortie.splitlines():
        champs = ligne.split("\t")
        if len(champs) < 7 or not champs[0].isdigit():
            continue
        date, nature = champs[1], champs[2]
        m = EXACTE.match(date)
        if m is None:
            # Hors de la ligne de temps : sans date, ou décès laissé après aujourd'hui.
            hors_film += 1
            if not (date.endswith(" INCONNUE") or (nature == "DECES" and date.endswith(" AFT"))):
                erreurs.append("date lisible hors de la ligne de temps : " + ligne)
            continue
        jour = (int(m.group(3)), int(m.group(2)), int(m.group(1)))
        if jour > maintenant:
            erreurs.append("événement après le moment présent : " + ligne)
        if precedente is not None and jour < precedente:
            erreurs.append("ordre rompu : " + ligne)
        precedente = jour
        datees[nature] = datees.get(nature, 0) + 1

    # Chaque baptême et chaque sépulture datés dans le fichier ont leur place.
    for nature, etiquettes in (("BAPTEME", ("CHR", "BAPM")), ("SEPULTURE", ("BURI",))):
        attendus = sum(dates_du_fichier.get(e, 0) for e in etiquettes)
        if datees.get(nature, 0) != attendus:
            erreurs.append(f"{nature} : {datees.get(nature, 0)} sur la ligne de temps, {attendus} datés dans le fichier")

    # Le résumé dit combien d'événements restent hors du film.
    annonces = 0
    for motif in (r"^(\d+) événements? sans date", r"^(\d+) événements? aux? dates? illisibles?",
                  r"^(\d+) décès estimés? après aujourd'hui"):
        trouve = re.search(motif, sortie, re.MULTILINE)
        annonces += int(trouve.group(1)) if trouve else 0
    if annonces != hors_film:
        erreurs.append(f"le résumé annonce {annonces} événements hors du film, la chronologie en montre {hors_film}")

    for e in erreurs[:20]:
        print(e)
    if erreurs:
        print(f"{len(erreurs)} erreurs")
        return 1
    print(f"{sum(datees.values())} événements sur la ligne de temps, {hors_film} hors du film")
    return 0


if __name__ == "__main__":
    sys.exit(main())
