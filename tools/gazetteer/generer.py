#!/usr/bin/python3
"""Génère les fichiers du répertoire géographique de Kavrel à partir des
données ouvertes de tools/gazetteer/sources/ (voir sources/README.md).

Écrit, en Windows-1252 et de façon déterministe (mêmes sources, mêmes octets) :
  data/CommunesParInsee.csv   communes rangées par code INSEE, avec coordonnées
  data/CommunesParAlpha.csv   noms normalisés rangés par octets non signés : noms
                              d'aujourd'hui, anciens noms depuis 1943, noms dans
                              d'autres langues (exonymes.csv)
  data/AnciensCodes.csv       codes INSEE disparus et la commune qui les a repris
  data/Departements.csv       les 96 départements dans l'ordre de leur numéro
  data/CodesPostaux.csv       codes postaux de La Poste et communes qu'ils desservent
  data/kml/01.kml … 96.kml    le contour de chaque département
  data/cross.png              l'image de repère des communes

Usage : tools/gazetteer/generer.py [--controle [--capacite=N]] [dossier_sources] [dossier_donnees]
Les contours demandent le module shapely (paquet Debian python3-shapely) ;
--controle s'en passe.
Avec --controle, rien n'est écrit : les tables des noms sont refaites et
comparées à celles du dossier des données.
Le programme s'arrête avec un message et un statut non nul dès qu'une règle
de forme des fichiers n'est pas tenue.
"""
import csv
import json
import os
import re
import math
import struct
import sys
import zlib


NB_POINTS_CONTOUR_MAX = 1000

# La capacité des deux tables de communes du programme est une seule constante
# de geo/Gazetteer.h, lue ici : les données qui la dépassent arrêtent le générateur.
ENTETE_CAPACITE = os.path.join("geo", "Gazetteer.h")
MOTIF_CAPACITE = re.compile(r"^constexpr int NB_COMMUNES_MAX = (\d+);", re.MULTILINE)

# Une ancienne commune a son propre point quand il n'est celui d'aucune autre
# ligne : le point d'un territoire englobant (commune de fusion) est repris
# par plusieurs codes ou tombe près du point d'une commune d'aujourd'hui.
DISTANCE_POINT_PROPRE_MIN = 1.0  # km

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
ACTUELLE, DELEGUEE, ASSOCIEE, NOM_HISTORIQUE, ANCIENNE, EXONYME = range(6)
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


# --- Capacité --------------------------------------------------------------------

def capacite_tables(racine):
    """NB_COMMUNES_MAX tel que le programme le déclare."""
    chemin = os.path.join(racine, ENTETE_CAPACITE)
    try:
        with open(chemin, encoding="utf-8") as f:
            trouve = MOTIF_CAPACITE.search(f.read())
    except OSError as e:
        echec("impossible de lire %s : %s" % (ENTETE_CAPACITE, e.strerror))
    if trouve is None:
        echec("NB_COMMUNES_MAX introuvable dans " + ENTETE_CAPACITE)
    return int(trouve.group(1))


def verifier_capacite(nombre, quoi, capacite):
    if nombre > capacite:
        echec("%s : %d lignes pour une table de %d (NB_COMMUNES_MAX de %s) ; "
              "augmentez cette constante, rien n'a été écrit" % (quoi, nombre, capacite, ENTETE_CAPACITE))


# --- Communes par code INSEE -------------------------------------------------

def distance_km(a, b):
    """Distance approchée entre deux points (lat, lon) en degrés, en km."""
    lat = math.radians((a[0] + b[0]) / 2)
    return math.hypot((a[1] - b[1]) * math.cos(lat) * 111.2, (a[0] - b[0]) * 111.2)


def anciennes_a_point_propre(communes, arrondissements):
    """Codes des anciennes communes dont le point est celui de leur propre
    territoire : ni partagé avec une autre ancienne commune, ni à moins de
    DISTANCE_POINT_PROPRE_MIN d'une autre ligne (le point d'un territoire
    englobant, pris faute de mieux, tombe sur la commune qui l'a absorbée)."""
    def point(r):
        return (float(r["latitude"]), float(r["longitude"]))

    anciennes = [r for r in communes if r["statut"] == "ancienne"]
    partages = {}
    for r in anciennes:
        partages[point(r)] = partages.get(point(r), 0) + 1
    autres = sorted(point(r) for r in communes + arrondissements if r["statut"] != "ancienne")
    latitudes = [p[0] for p in autres]
    marge = DISTANCE_POINT_PROPRE_MIN / 111.2
    propres = set()
    for r in anciennes:
        p = point(r)
        if partages[p] > 1:
            continue
        debut = _premier_indice(latitudes, p[0] - marge)
        proche = False
        for q in autres[debut:]:
            if q[0] > p[0] + marge:
                break
            if distance_km(p, q) < DISTANCE_POINT_PROPRE_MIN:
                proche = True
                break
        if not proche:
            propres.add(r["code"])
    return propres


def _premier_indice(valeurs, seuil):
    bas, haut = 0, len(valeurs)
    while bas < haut:
        milieu = (bas + haut) // 2
        if valeurs[milieu] < seuil:
            bas = milieu + 1
        else:
            haut = milieu
    return bas


def lignes_insee(communes, arrondissements, propres, capacite):
    """Rend {code numérique: (nom, département, code postal, population, lat, lon)}.
    Une ancienne commune n'a sa ligne que si les sources lui donnent son propre point."""
    lignes = {}

    def ajouter(code, valeurs):
        n = code_numerique(code)
        if n in lignes:
            echec("code INSEE en double : %05d" % n)
        lignes[n] = valeurs

    for r in communes:
        if (r["statut"] in ("actuelle", "deleguee", "associee") or r["code"] in CODES_HISTORIQUES_GARDES
                or r["code"] in propres):
            ajouter(r["code"], (r["nom"], r["code"][:2], r["code_postal"], r["population"] or "0",
                                r["latitude"], r["longitude"]))
    for r in arrondissements:
        ajouter(r["code"], (r["nom"], r["code"][:2], r["code_postal"], r["population"] or "0",
                            r["latitude"], r["longitude"]))
    ajouter("%05d" % CODE_COMMUNE_INCONNUE,
            (NOM_COMMUNE_INCONNUE, "01", "00000", "0", LATITUDE_COMMUNE_INCONNUE,
             LONGITUDE_COMMUNE_INCONNUE))
    verifier_capacite(len(lignes), "CommunesParInsee.csv", capacite)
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


# --- Anciens codes -------------------------------------------------------------

def cibles(communes, lignes):
    """La fonction qui mène un code des sources à sa ligne : le code lui-même
    quand il a sa ligne (la ligne 01020 est la commune par défaut, pas
    l'ancienne commune de ce code), sinon son successeur, suivi jusqu'à une ligne."""
    par_code = {r["code"]: r for r in communes}

    def code_cible(code):
        vus = set()
        while True:
            n = code_numerique(code)
            if n in lignes and n != CODE_COMMUNE_INCONNUE:
                return n
            if code in vus or code not in par_code or not par_code[code]["code_parent"]:
                echec("aucune ligne pour le code " + code)
            vus.add(code)
            code = par_code[code]["code_parent"]
    return code_cible


def anciens_codes(communes, lignes, code_cible):
    """Les codes INSEE disparus sans ligne à eux, avec la ligne qui les reprend."""
    resultat = []
    for r in communes:
        n = code_numerique(r["code"])
        if n in lignes:
            continue
        resultat.append((n, code_cible(r["code"]), r["nom"]))
    return sorted(resultat)


def texte_anciens_codes(anciens, lignes):
    sortie = [b"code_ancien;code_insee;nom\n"]
    for ancien, cible, nom in anciens:
        if cible not in lignes or cible == CODE_COMMUNE_INCONNUE:
            echec("l'ancien code %05d ne mène à aucune commune" % ancien)
        sortie.append(cp1252("%05d;%05d;%s\n" % (ancien, cible, nom)))
    return b"".join(sortie)


# --- Communes par nom normalisé ----------------------------------------------

def lire_exonymes(chemin):
    """Les noms d'autres langues : « nom;code;commune;langue », une ligne par nom."""
    exonymes = []
    with open(chemin, encoding="utf-8", newline="") as f:
        for numero, ligne in enumerate(f, 1):
            ligne = ligne.rstrip("\n")
            if numero == 1 or not ligne or ligne.startswith("#"):
                continue
            champs = ligne.split(";")
            if len(champs) != 4 or not all(champs):
                echec("exonymes.csv, ligne %d : quatre colonnes attendues" % numero)
            exonymes.append((numero, champs[0], champs[1], champs[2], champs[3]))
    return exonymes


def verifier_exonymes(exonymes, lignes):
    """Chaque exonyme mène à une ligne de commune qui porte bien le nom français donné."""
    for numero, nom, code, commune, _ in exonymes:
        n = code_numerique(code)
        if n not in lignes or n == CODE_COMMUNE_INCONNUE:
            echec("exonymes.csv, ligne %d : %s : code %s absent des communes" % (numero, nom, code))
        if lignes[n][0] != commune:
            echec("exonymes.csv, ligne %d : %s : le code %s est %s, pas %s" % (
                numero, nom, code, lignes[n][0], commune))
        try:
            cp1252(nom)
        except UnicodeEncodeError:
            echec("exonymes.csv, ligne %d : %s ne s'écrit pas en Windows-1252" % (numero, nom))


def noms_alpha(communes, historiques, exonymes, lignes, code_cible, capacite):
    """Rend la liste triée des (nom normalisé, code, nom d'origine, genre) ; le
    genre est « ancien » pour un nom que la commune ne porte plus comme commune
    (ancienne commune, déléguée, associée, ancien nom), « exonyme » pour un nom
    d'une autre langue, vide pour le nom d'une commune d'aujourd'hui."""
    candidats = []  # (priorité, nom normalisé, code cible, population, nom d'origine)
    for r in communes:
        priorite = STATUTS[r["statut"]]
        population = int(r["population"] or "0") if priorite == ACTUELLE else 0
        candidats.append((priorite, normaliser(cp1252(r["nom"])), code_cible(r["code"]),
                          population, r["nom"]))
    for r in historiques:
        candidats.append((NOM_HISTORIQUE, normaliser(cp1252(r["nom"])), code_cible(r["code"]), 0,
                          r["nom"]))
    # Un exonyme qui serait aussi le nom d'une commune française la cacherait
    # ou la rendrait ambiguë : la table ne doit pas en avoir.
    formes_francaises = {c[1]: c for c in candidats}
    for numero, nom, code, _, _ in exonymes:
        forme = normaliser(cp1252(nom))
        if forme in formes_francaises:
            echec("exonymes.csv, ligne %d : %s est aussi le nom de %s (%05d)" % (
                numero, nom, formes_francaises[forme][4], formes_francaises[forme][2]))
        candidats.append((EXONYME, forme, code_numerique(code), 0, nom))

    # Un seul couple (nom, commune), sous son rang le plus fort.
    retenus = {}
    for c in candidats:
        cle = (c[1], c[2])
        if cle not in retenus or c[0] < retenus[cle][0]:
            retenus[cle] = c
    verifier_capacite(len(retenus), "CommunesParAlpha.csv", capacite)

    # Homonymes ensemble : la commune actuelle la plus peuplée d'abord, puis
    # les déléguées, les associées, les noms historiques et les exonymes.
    ordre = sorted(retenus.values(), key=lambda c: (c[1], c[0], -c[3], c[2]))
    genres = {ACTUELLE: "", EXONYME: "exonyme"}
    return [(c[1], c[2], c[4], genres.get(c[0], "ancien")) for c in ordre]


def texte_alpha(noms):
    sortie = [b"nom;code_insee;libelle;genre\n"]
    for nom, code, origine, genre in noms:
        if not nom or b";" in nom:
            echec("nom normalisé invalide pour %05d" % code)
        sortie.append(nom + b";%05d;" % code + cp1252(origine) + b";" + genre.encode("ascii") + b"\n")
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

# Une épine : un sommet où le contour repart presque dans l'autre sens (angle
# de moins de 8 degrés). La simplification referme ainsi un estuaire étroit ou
# une digue en deux côtés confondus, qui se voient de près comme un trait isolé
# dans la terre ou la mer.
COSINUS_EPINE = 0.99


def sans_epines(anneau):
    """L'anneau sans ses épines, ôtées jusqu'à ce qu'il n'y en ait plus (ôter la
    pointe d'une épine peut en laisser une autre)."""
    points = list(anneau)
    change = True
    while change and len(points) > 3:
        change = False
        for k in range(len(points)):
            a, b, c = points[k - 1], points[k], points[(k + 1) % len(points)]
            # Les degrés de longitude raccourcis à la latitude du sommet.
            echelle = math.cos(math.radians(b[1]))
            u = ((a[0] - b[0]) * echelle, a[1] - b[1])
            w = ((c[0] - b[0]) * echelle, c[1] - b[1])
            nu, nw = math.hypot(*u), math.hypot(*w)
            if nu == 0 or nw == 0 or (u[0] * w[0] + u[1] * w[1]) / (nu * nw) > COSINUS_EPINE:
                del points[k]
                change = True
                break
    return points


def anneau_simplifie(geometrie):
    """Anneau extérieur de la plus grande partie, simplifié (Douglas-Peucker) à
    la plus petite tolérance qui le ramène à NB_POINTS_CONTOUR_MAX points, puis
    débarrassé de ses épines."""
    return sans_epines(anneau_simplifie_brut(geometrie))


def anneau_simplifie_brut(geometrie):
    parties = list(geometrie.geoms) if geometrie.geom_type == "MultiPolygon" else [geometrie]
    plus_grande = max(parties, key=lambda p: p.area)
    from shapely.geometry import Polygon  # seulement pour les contours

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

def tables_des_noms(sources, racine, capacite=None):
    """Les tables des communes, des noms et des anciens codes, en octets, et
    leurs comptes ; tout ce qu'elles nomment mène à une ligne de commune.
    Sans capacité donnée, celle que le programme déclare."""
    communes = lire_csv(os.path.join(sources, "communes.csv"))
    arrondissements = lire_csv(os.path.join(sources, "arrondissements.csv"))
    historiques = lire_csv(os.path.join(sources, "noms_historiques.csv"))
    exonymes = lire_exonymes(os.path.join(os.path.dirname(os.path.abspath(__file__)), "exonymes.csv"))
    capacite = capacite or capacite_tables(racine)

    propres = anciennes_a_point_propre(communes, arrondissements)
    lignes = lignes_insee(communes, arrondissements, propres, capacite)
    code_cible = cibles(communes, lignes)
    verifier_exonymes(exonymes, lignes)
    noms = noms_alpha(communes, historiques, exonymes, lignes, code_cible, capacite)
    anciens = anciens_codes(communes, lignes, code_cible)
    fichiers = {
        "CommunesParInsee.csv": texte_insee(lignes),
        "CommunesParAlpha.csv": texte_alpha(noms),
        "AnciensCodes.csv": texte_anciens_codes(anciens, lignes),
    }
    comptes = {
        "communes": len(lignes), "noms": len(noms), "capacite": capacite, "anciens": len(anciens),
        "exonymes": len(exonymes),
        "anciennes": len(propres),
    }
    return lignes, fichiers, comptes


def controler(sources, racine, donnees, capacite):
    """Refait les tables des noms sans rien écrire et les compare à celles de
    data/ : les règles du générateur tiennent et les fichiers livrés sont à jour."""
    _, fichiers, comptes = tables_des_noms(sources, racine, capacite)
    for nom, octets in fichiers.items():
        try:
            with open(os.path.join(donnees, nom), "rb") as f:
                livre = f.read()
        except OSError:
            echec("%s absent de %s" % (nom, donnees))
        if livre != octets:
            echec("%s n'est pas celui que les sources donnent : relancez tools/gazetteer/generer.py" % nom)
    print("contrôle : %d communes, %d noms pour %d lignes, %d anciens codes, %d exonymes"
          % (comptes["communes"], comptes["noms"], comptes["capacite"], comptes["anciens"], comptes["exonymes"]))


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    racine = os.path.join(ici, "..", "..")
    # --controle : refait les tables des noms et les compare à data/ sans rien
    # écrire ; --capacite=N : essaie le contrôle avec des tables de N lignes.
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    options = [a for a in sys.argv[1:] if a.startswith("--")]
    sources = arguments[0] if len(arguments) > 0 else os.path.join(ici, "sources")
    donnees = arguments[1] if len(arguments) > 1 else os.path.join(racine, "data")
    capacite = None
    for option in options:
        if option.startswith("--capacite=") and option[len("--capacite="):].isdigit():
            capacite = int(option[len("--capacite="):])
        elif option != "--controle":
            echec("option inconnue : " + option)
    if "--controle" in options:
        controler(sources, racine, donnees, capacite)
        return

    # Les contours demandent shapely (paquet Debian python3-shapely) ; le
    # contrôle des tables des noms s'en passe.
    try:
        from shapely.geometry import shape
    except ImportError:
        echec("les contours demandent le module shapely (paquet Debian python3-shapely) ; "
              "rien n'a été écrit")

    departements = lire_csv(os.path.join(sources, "departements.csv"))
    codes_postaux = lire_csv(os.path.join(sources, "codes_postaux.csv"))
    with open(os.path.join(sources, "departements.geojson"), encoding="utf-8") as f:
        geojson = json.load(f)

    # Tout est calculé avant la première écriture : une règle non tenue ne
    # laisse pas data/ à moitié refait.
    lignes, fichiers, comptes = tables_des_noms(sources, racine)
    texte_departements_ = texte_departements(departements, lignes)
    postaux, nb_postaux = texte_codes_postaux(codes_postaux, lignes)
    for nom, octets in fichiers.items():
        ecrire(os.path.join(donnees, nom), octets)
    ecrire(os.path.join(donnees, "Departements.csv"), texte_departements_)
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

    print("CommunesParInsee.csv : %d communes, dont %d anciennes communes à leur propre point"
          % (comptes["communes"], comptes["anciennes"]))
    print("CommunesParAlpha.csv : %d noms pour %d lignes, dont %d exonymes"
          % (comptes["noms"], comptes["capacite"], comptes["exonymes"]))
    print("AnciensCodes.csv : %d codes disparus" % comptes["anciens"])
    print("Departements.csv : %d départements" % len(departements))
    print("CodesPostaux.csv : %d couples code postal, commune" % nb_postaux)
    print("kml : %d contours, %d points" % (len(departements), points_total))


if __name__ == "__main__":
    main()
