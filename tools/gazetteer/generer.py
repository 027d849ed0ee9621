#!/usr/bin/python3
"""Génère les fichiers du répertoire géographique de Kavrel à partir des
données ouvertes de tools/gazetteer/sources/ (voir sources/README.md).

Écrit, en Windows-1252 et de façon déterministe (mêmes sources, mêmes octets) :
  data/CommunesParInsee.csv   communes rangées par code INSEE, avec coordonnées
  data/CommunesParAlpha.csv   noms normalisés rangés par octets non signés
  data/Departements.csv       les 96 départements dans l'ordre de leur numéro
  data/CodesPostaux.csv       codes postaux de La Poste et communes qu'ils desservent
  data/kml/01.kml … 96.kml    le contour de chaque département
  data/cross.png              l'image de repère des communes

Usage : tools/gazetteer/generer.py [dossier_sources] [dossier_donnees]
Le programme s'arrête avec un message et un statut non nul dès qu'une règle
de forme des fichiers n'est pas tenue.
"""
import csv
import json
import os
import struct
import sys
import zlib

from shapely.geometry import Polygon, shape

NB_COMMUNES_MAX = 37000
NB_POINTS_CONTOUR_MAX = 1000

# La commune par défaut : les événements sans lieu y sont dessinés. Elle doit
# être la ligne 18 (après l'en-tête) de CommunesParInsee.csv.
CODE_COMMUNE_INCONNUE = 1020
LIGNE_COMMUNE_INCONNUE = 18
NOM_COMMUNE_INCONNUE = "Lieu inconnu"
LATITUDE_COMMUNE_INCONNUE = "46.00000"    # en mer, dans le golfe de Gascogne
LONGITUDE_COMMUNE_INCONNUE = "-3.00000"

# Commune historique gardée comme ligne : elle précède la commune par défaut
# et complète les 18 lignes qui doivent la précéder.
CODES_HISTORIQUES_GARDES = {"01003"}  # Amareins

# Codes INSEE des 13 régions métropolitaines et leurs départements.
REGIONS = {
    11: "75 77 78 91 92 93 94 95",                      # Île-de-France
    24: "18 28 36 37 41 45",                            # Centre-Val de Loire
    27: "21 25 39 58 70 71 89 90",                      # Bourgogne-Franche-Comté
    28: "14 27 50 61 76",                               # Normandie
    32: "02 59 60 62 80",                               # Hauts-de-France
    44: "08 10 51 52 54 55 57 67 68 88",                # Grand Est
    52: "44 49 53 72 85",                               # Pays de la Loire
    53: "22 29 35 56",                                  # Bretagne
    75: "16 17 19 23 24 33 40 47 64 79 86 87",          # Nouvelle-Aquitaine
    76: "09 11 12 30 31 32 34 46 48 65 66 81 82",       # Occitanie
    84: "01 03 07 15 26 38 42 43 63 69 73 74",          # Auvergne-Rhône-Alpes
    93: "04 05 06 13 83 84",                            # Provence-Alpes-Côte d'Azur
    94: "2A 2B",                                        # Corse
}

# Rangs de priorité des noms de l'ordre alphabétique, et ordre des homonymes.
ACTUELLE, DELEGUEE, ASSOCIEE, NOM_HISTORIQUE, ANCIENNE = range(5)
STATUTS = {"actuelle": ACTUELLE, "deleguee": DELEGUEE, "associee": ASSOCIEE,
           "ancienne": ANCIENNE}

# Forme normale : lettres accentuées repliées (octets Windows-1252).
REPLIS = {0xE2: b"A", 0xE0: b"A", 0xE9: b"E", 0xE8: b"E", 0xEA: b"E", 0xC9: b"E",
          0xEE: b"I", 0xCE: b"I", 0xF4: b"O", 0xFB: b"U", 0xE7: b"C"}

# Majuscules accentuées ramenées à leur minuscule avant le repli : un nom écrit
# en capitales (CHÂTEAULIN, ÈVRES, ŒUILLY) a la même forme normale que le nom
# écrit en minuscules. Même table que le programme (geo/Normalisation.cpp).
MINUSCULES = {0xC0: 0xE0, 0xC2: 0xE2, 0xC7: 0xE7, 0xC8: 0xE8, 0xCA: 0xEA, 0xCB: 0xEB,
              0xCF: 0xEF, 0xD4: 0xF4, 0xDB: 0xFB, 0xDC: 0xFC, 0x9F: 0xFF, 0x8C: 0x9C,
              0xC6: 0xE6}


def echec(message):
    sys.stderr.write("generer.py : " + message + "\n")
    sys.exit(1)


def cp1252(texte):
    return texte.encode("cp1252")


def normaliser(octets):
    """Forme normale d'un nom en octets Windows-1252 : supprime « - », « ' » et
    l'espace, ramène les majuscules accentuées à leur minuscule, replie les
    accents de la table, majuscules de a à z seulement."""
    resultat = bytearray()
    for o in octets:
        if o in (0x2D, 0x27, 0x20):
            continue
        o = MINUSCULES.get(o, o)
        if o in REPLIS:
            resultat += REPLIS[o]
        elif 0x61 <= o <= 0x7A:
            resultat.append(o - 0x20)
        else:
            resultat.append(o)
    return bytes(resultat)


def code_numerique(code):
    """Code INSEE en chiffres : 2A004 et 2B033 s'écrivent 20004 et 20033."""
    chiffres = code.replace("2A", "20", 1).replace("2B", "20", 1)
    if len(chiffres) != 5 or not chiffres.isdigit():
        echec("code INSEE inattendu : " + code)
    return int(chiffres)


def lire_csv(chemin):
    with open(chemin, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter=";", quoting=csv.QUOTE_NONE))


def ecrire(chemin, octets):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(octets)


# --- Communes par code INSEE -------------------------------------------------

def lignes_insee(communes, arrondissements):
    """Rend {code numérique: (nom, département, code postal, population, lat, lon)}."""
    lignes = {}

    def ajouter(code, valeurs):
        n = code_numerique(code)
        if n in lignes:
            echec("code INSEE en double : %05d" % n)
        lignes[n] = valeurs

    for r in communes:
        if r["statut"] in ("actuelle", "deleguee", "associee") or r["code"] in CODES_HISTORIQUES_GARDES:
            ajouter(r["code"], (r["nom"], r["code"][:2], r["code_postal"], r["population"] or "0",
                                r["latitude"], r["longitude"]))
    for r in arrondissements:
        ajouter(r["code"], (r["nom"], r["code"][:2], r["code_postal"], r["population"] or "0",
                            r["latitude"], r["longitude"]))
    ajouter("%05d" % CODE_COMMUNE_INCONNUE,
            (NOM_COMMUNE_INCONNUE, "01", "00000", "0", LATITUDE_COMMUNE_INCONNUE,
             LONGITUDE_COMMUNE_INCONNUE))
    if len(lignes) > NB_COMMUNES_MAX:
        echec("%d communes pour %d lignes" % (len(lignes), NB_COMMUNES_MAX))
    codes = sorted(lignes)
    if codes.index(CODE_COMMUNE_INCONNUE) != LIGNE_COMMUNE_INCONNUE:
        echec("la commune par défaut est la ligne %d au lieu de %d : %s" % (
            codes.index(CODE_COMMUNE_INCONNUE), LIGNE_COMMUNE_INCONNUE,
            " ".join("%05d" % c for c in codes[:LIGNE_COMMUNE_INCONNUE + 1])))
    return lignes


def texte_insee(lignes):
    sortie = [b"nom;departement;code_postal;code_insee;population;latitude;longitude\n"]
    for code in sorted(lignes):
        nom, dep, postal, population, lat, lon = lignes[code]
        if int(population) < 0 or not postal.isdigit():
            echec("ligne invalide pour %05d" % code)
        ligne = "%s;%s;%s;%05d;%s;%s;%s\n" % (nom, dep, postal, code, population, lat, lon)
        octets = cp1252(ligne)
        if len(cp1252(nom)) > 255 or len(octets) > 2047:
            echec("ligne trop longue pour %05d" % code)
        sortie.append(octets)
    return b"".join(sortie)


# --- Communes par nom normalisé ----------------------------------------------

def noms_alpha(communes, historiques, lignes):
    """Rend la liste triée des (nom normalisé, code, nom d'origine) et le nombre
    de noms laissés de côté faute de place."""
    par_code = {r["code"]: r for r in communes}

    def code_cible(code):
        # Le code lui-même quand sa ligne est cette commune (la ligne 01020 est
        # la commune par défaut, pas l'ancienne commune de ce code), sinon le
        # successeur, suivi jusqu'à une ligne.
        vus = set()
        while True:
            n = code_numerique(code)
            if n in lignes and n != CODE_COMMUNE_INCONNUE:
                return n
            if code in vus or code not in par_code or not par_code[code]["code_parent"]:
                echec("aucune ligne pour le code " + code)
            vus.add(code)
            code = par_code[code]["code_parent"]

    candidats = []  # (priorité, nom normalisé, code cible, population, nom d'origine)
    for r in communes:
        priorite = STATUTS[r["statut"]]
        population = int(r["population"] or "0") if priorite == ACTUELLE else 0
        candidats.append((priorite, normaliser(cp1252(r["nom"])), code_cible(r["code"]),
                          population, r["nom"]))
    for r in historiques:
        candidats.append((NOM_HISTORIQUE, normaliser(cp1252(r["nom"])), code_cible(r["code"]), 0,
                          r["nom"]))

    # Remplissage par priorité tant qu'il reste de la place. Dans une même
    # priorité passent d'abord les noms qui apportent une forme normale encore
    # absente : un homonyme de moindre priorité n'est jamais choisi.
    retenus = {}
    formes = set()
    laisses = 0
    for priorite in range(5):
        du_rang = [c for c in candidats if c[0] == priorite]
        nouveaux = [c for c in du_rang if c[1] not in formes]
        autres = [c for c in du_rang if c[1] in formes]
        for c in nouveaux + autres:
            cle = (c[1], c[2])
            if cle in retenus:
                continue
            if len(retenus) >= NB_COMMUNES_MAX:
                laisses += 1
                continue
            retenus[cle] = c
            formes.add(c[1])

    # Homonymes ensemble : la commune actuelle la plus peuplée d'abord, puis
    # les déléguées, les associées et les noms historiques.
    ordre = sorted(retenus.values(), key=lambda c: (c[1], c[0], -c[3], c[2]))
    return [(c[1], c[2], c[4]) for c in ordre], laisses


def texte_alpha(noms):
    sortie = [b"nom;code_insee;libelle\n"]
    for nom, code, origine in noms:
        if not nom or b";" in nom:
            echec("nom normalisé invalide pour %05d" % code)
        sortie.append(nom + b";%05d;" % code + cp1252(origine) + b"\n")
    return b"".join(sortie)


# --- Codes postaux -----------------------------------------------------------

def texte_codes_postaux(codes_postaux, lignes):
    """Une ligne par couple (code postal, commune), rangée par code postal puis
    par code INSEE ; chaque commune est une ligne de CommunesParInsee.csv."""
    couples = set()
    for r in codes_postaux:
        postal = r["code_postal"]
        if len(postal) != 5 or not postal.isdigit():
            echec("code postal inattendu : " + postal)
        code = code_numerique(r["code"])
        if code not in lignes or code == CODE_COMMUNE_INCONNUE:
            echec("commune du code postal %s absente des communes : %s" % (postal, r["code"]))
        couples.add((int(postal), code))
    sortie = [b"code_postal;code_insee;nom\n"]
    for postal, code in sorted(couples):
        sortie.append(cp1252("%05d;%05d;%s\n" % (postal, code, lignes[code][0])))
    return b"".join(sortie), len(couples)


# --- Départements -------------------------------------------------------------

def texte_departements(departements, lignes):
    region_de = {}
    for region, codes in REGIONS.items():
        for code in codes.split():
            region_de[code] = region
    if len(departements) != 96 or [int(d["numero"]) for d in departements] != list(range(1, 97)):
        echec("les départements doivent être numérotés de 1 à 96")
    sortie = [b"nom;code;region;numero;chef_lieu;prefecture\n"]
    for d in departements:
        if d["code"] not in region_de:
            echec("région inconnue pour le département " + d["code"])
        chef_lieu = code_numerique(d["chef_lieu"])
        if chef_lieu not in lignes:
            echec("chef-lieu absent des communes : " + d["chef_lieu"])
        ligne = "%s;%s;%d;%s;%05d;%s\n" % (d["nom"], d["code"], region_de[d["code"]], d["numero"],
                                            chef_lieu, lignes[chef_lieu][0])
        sortie.append(cp1252(ligne))
    return b"".join(sortie)


# --- Contours -----------------------------------------------------------------

def anneau_simplifie(geometrie):
    """Anneau extérieur de la plus grande partie, simplifié (Douglas-Peucker) à
    la plus petite tolérance qui le ramène à NB_POINTS_CONTOUR_MAX points."""
    parties = list(geometrie.geoms) if geometrie.geom_type == "MultiPolygon" else [geometrie]
    plus_grande = max(parties, key=lambda p: p.area)
    polygone = Polygon(plus_grande.exterior)

    def points(p):
        return list(p.exterior.coords)[:-1]  # sans le point de fermeture répété

    if len(points(polygone)) <= NB_POINTS_CONTOUR_MAX:
        return points(polygone)
    bas, haut = 0.0, 1.0  # degrés
    meilleur = points(polygone.simplify(haut, preserve_topology=True))
    for _ in range(40):
        milieu = (bas + haut) / 2
        essai = points(polygone.simplify(milieu, preserve_topology=True))
        if len(essai) <= NB_POINTS_CONTOUR_MAX:
            haut, meilleur = milieu, essai
        else:
            bas = milieu
    if not 3 <= len(meilleur) <= NB_POINTS_CONTOUR_MAX:
        echec("contour simplifié invalide")
    return meilleur


def nombre(valeur):
    texte = "%.5f" % valeur
    return texte.rstrip("0").rstrip(".")


def texte_kml(nom, code, anneau):
    triplets = " ".join("%s,%s,0" % (nombre(lon), nombre(lat)) for lon, lat in anneau)
    lignes = [
        '<?xml version="1.0" encoding="windows-1252"?>',
        '<kml xmlns="http://www.opengis.net/kml/2.2">',
        "<Document>",
        "<name><![CDATA[%s (%s)]]></name>" % (nom, code),
        "<Placemark>",
        "<Polygon><outerBoundaryIs><LinearRing>",
        "<coordinates>",
        triplets,
        "</coordinates>",
        "</LinearRing></outerBoundaryIs></Polygon>",
        "</Placemark>",
        "</Document>",
        "</kml>",
    ]
    return cp1252("\n".join(lignes) + "\n")


# --- Image de repère ------------------------------------------------------------

def png_croix():
    """PNG 11 × 11 RGBA : une croix rouge cernée de blanc sur fond transparent."""
    taille = 11
    rouge, blanc, vide = b"\xd0\x10\x10\xff", b"\xff\xff\xff\xff", b"\x00\x00\x00\x00"
    milieu = taille // 2
    brut = bytearray()
    for y in range(taille):
        brut.append(0)  # filtre « aucun » pour chaque ligne
        for x in range(taille):
            d = min(abs(x - milieu), abs(y - milieu))
            brut += rouge if d == 0 else blanc if d == 1 else vide

    def morceau(type_, donnees):
        return (struct.pack(">I", len(donnees)) + type_ + donnees
                + struct.pack(">I", zlib.crc32(type_ + donnees) & 0xFFFFFFFF))

    entete = struct.pack(">IIBBBBB", taille, taille, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + morceau(b"IHDR", entete)
            + morceau(b"IDAT", zlib.compress(bytes(brut), 9)) + morceau(b"IEND", b""))


# --- Programme ----------------------------------------------------------------

def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    sources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ici, "sources")
    donnees = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ici, "..", "..", "data")

    communes = lire_csv(os.path.join(sources, "communes.csv"))
    arrondissements = lire_csv(os.path.join(sources, "arrondissements.csv"))
    historiques = lire_csv(os.path.join(sources, "noms_historiques.csv"))
    departements = lire_csv(os.path.join(sources, "departements.csv"))
    codes_postaux = lire_csv(os.path.join(sources, "codes_postaux.csv"))
    with open(os.path.join(sources, "departements.geojson"), encoding="utf-8") as f:
        geojson = json.load(f)

    lignes = lignes_insee(communes, arrondissements)
    ecrire(os.path.join(donnees, "CommunesParInsee.csv"), texte_insee(lignes))

    noms, laisses = noms_alpha(communes, historiques, lignes)
    ecrire(os.path.join(donnees, "CommunesParAlpha.csv"), texte_alpha(noms))

    ecrire(os.path.join(donnees, "Departements.csv"), texte_departements(departements, lignes))

    postaux, nb_postaux = texte_codes_postaux(codes_postaux, lignes)
    ecrire(os.path.join(donnees, "CodesPostaux.csv"), postaux)

    geometries = {f["properties"]["code"]: shape(f["geometry"]) for f in geojson["features"]}
    points_total = 0
    for d in departements:
        if d["code"] not in geometries:
            echec("contour absent pour le département " + d["code"])
        anneau = anneau_simplifie(geometries[d["code"]])
        points_total += len(anneau)
        chemin = os.path.join(donnees, "kml", "%02d.kml" % int(d["numero"]))
        ecrire(chemin, texte_kml(d["nom"], d["code"], anneau))

    ecrire(os.path.join(donnees, "cross.png"), png_croix())

    print("CommunesParInsee.csv : %d communes" % len(lignes))
    print("CommunesParAlpha.csv : %d noms, %d noms laissés de côté faute de place" % (len(noms), laisses))
    print("Departements.csv : %d départements" % len(departements))
    print("CodesPostaux.csv : %d couples code postal, commune" % nb_postaux)
    print("kml : %d contours, %d points" % (len(departements), points_total))


if __name__ == "__main__":
    main()
