#!/usr/bin/python3
"""Génère data/Terres.csv : les terres autour de la France (pays voisins,
côtes, la France grossière sous ses départements) pour le fond de la carte.

Source : countries-10m.json du paquet npm world-atlas 2.0.2 (Natural Earth
« Admin 0 – Countries » au 1:10m, en TopoJSON, sous licence ISC de Mike
Bostock ; « Made with Natural Earth »). Le fichier source n'est pas gardé
dans le dépôt : il est donné en argument.

Chaque anneau est reconstruit à partir de ses arcs (quantifiés et codés en
différences), projeté en Lambert II étendu par la même chaîne que les
communes et les contours des départements (WGS84 → NTF → Lambert zone II,
km, 2 000 km ajoutés à l'ordonnée), simplifié (Douglas-Peucker), découpé à
l'emprise de la carte et arrondi au km. Les trous des pays (enclaves) sont
laissés : les pays enclavés sont eux-mêmes des anneaux, écrits après leurs
voisins plus grands.

Écrit, en Windows-1252 et toujours avec les mêmes octets pour la même
source, une ligne d'en-tête puis une ligne par anneau :
    code;nom;X,Y X,Y …
code : numéro ISO 3166-1 du pays (250 pour la France) ; X, Y : km entiers de
Lambert II étendu. Les anneaux vont du plus grand au plus petit.

Usage : tools/gazetteer/terres.py countries-10m.json [dossier_donnees]
"""
import json
import math
import os
import sys

# Emprise, en km de Lambert II étendu : la France au milieu, la Manche et le
# sud de l'Angleterre, le Benelux, l'ouest de l'Allemagne, la Suisse, le nord
# de l'Italie et de l'Espagne, et la mer. Une vue qui montre toute la France
# dans une fenêtre très large reste dedans.
X_MIN, X_MAX = -640.0, 1960.0
Y_MIN, Y_MAX = 1200.0, 3200.0
# Préfiltre en degrés, large autour de l'emprise.
LON_MIN, LON_MAX, LAT_MIN, LAT_MAX = -20.0, 25.0, 33.0, 60.0

TOLERANCE_KM = 1.0      # écart le plus grand laissé par la simplification
AIRE_MIN_KM2 = 3.0      # îlots plus petits omis

CODE_FRANCE = 250
# Noms français des pays de l'emprise ; les autres gardent leur nom anglais.
NOMS = {
    250: "France", 56: "Belgique", 442: "Luxembourg", 276: "Allemagne", 756: "Suisse", 380: "Italie",
    724: "Espagne", 20: "Andorre", 492: "Monaco", 826: "Royaume-Uni", 528: "Pays-Bas", 438: "Liechtenstein",
    40: "Autriche", 674: "Saint-Marin", 336: "Vatican", 832: "Jersey", 831: "Guernesey", 620: "Portugal",
    372: "Irlande", 208: "Danemark", 203: "Tchéquie", 705: "Slovénie", 191: "Croatie", 12: "Algérie",
    504: "Maroc", 788: "Tunisie", 833: "Île de Man", 292: "Gibraltar", 470: "Malte", 348: "Hongrie",
    499: "Monténégro", 616: "Pologne", 643: "Russie", 688: "Serbie", 703: "Slovaquie", 70: "Bosnie-Herzégovine",
}


def lambert2e(lon, lat):
    """WGS84 en degrés → Lambert II étendu en km, avec les constantes de l'IGN
    qu'emploie le programme pour les communes et les contours."""
    pi = 3.14159265358979
    lam = lon * 0.017453292519943278
    phi = lat * 0.017453292519943278
    n_ = 6378137.0 / math.sqrt(1 - math.sin(phi) ** 2 * 0.00669438)
    x = math.cos(lam) * (math.cos(phi) * n_)
    y = math.sin(lam) * (math.cos(phi) * n_)
    z = (n_ * 0.99330562) * math.sin(phi)
    x += 168.0
    y += 60.0
    z -= 320.0
    p = math.sqrt(x * x + y * y)
    lam = 2 * math.atan(y / (p + x))
    phi = 0.0
    for _ in range(4):
        n_ = 6378249.2 / math.sqrt(1 - math.sin(phi) ** 2 * 0.00680348765)
        phi = math.atan((math.sin(phi) * (n_ * 0.00680348765) + z) / p)
    lat_gr = phi * 200 / pi
    lon_gr = lam * 200 / pi - 2.596921296
    e = math.sqrt(0.00680348765)
    n = math.sin(0.8168140899333455)
    lam = lon_gr * pi / 200
    phi = lat_gr * pi / 200
    iso = math.log(math.tan(phi * 0.5 + 0.7853981633974475)) - \
        math.log((1 + e * math.sin(phi)) / (1 - e * math.sin(phi))) * (e * 0.5)
    r = math.exp((0.9215573613 - iso) * n) * 5999695.768
    xm = math.sin(lam * n) * r + 600000.0
    ym = 6199695.768 - math.cos(lam * n) * r
    return xm / 1000.0, ym / 1000.0 + 2000.0


def arcs_decodes(topo):
    """Les arcs en degrés : positions quantifiées cumulées puis mises à l'échelle."""
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def anneau(indices, arcs):
    """Un anneau : ses arcs bout à bout (un indice négatif ~i parcourt l'arc i
    à l'envers), le premier point de chaque arc suivant étant le dernier du
    précédent."""
    points = []
    for i in indices:
        arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
        points.extend(arc if not points else arc[1:])
    return points


def aire(points):
    s = 0.0
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


def douglas_peucker(points, tolerance):
    """Simplification d'une ligne ouverte (extrémités gardées), sans récursion."""
    if len(points) < 3:
        return list(points)
    garde = [False] * len(points)
    garde[0] = garde[-1] = True
    pile = [(0, len(points) - 1)]
    while pile:
        a, b = pile.pop()
        (xa, ya), (xb, yb) = points[a], points[b]
        dx, dy = xb - xa, yb - ya
        longueur = math.hypot(dx, dy)
        pire, rang = -1.0, -1
        for k in range(a + 1, b):
            x, y = points[k]
            if longueur == 0:
                d = math.hypot(x - xa, y - ya)
            else:
                d = abs(dy * (x - xa) - dx * (y - ya)) / longueur
            if d > pire:
                pire, rang = d, k
        if rang >= 0 and pire > tolerance:
            garde[rang] = True
            pile.append((a, rang))
            pile.append((rang, b))
    return [p for p, g in zip(points, garde) if g]


def simplifier_anneau(points, tolerance):
    """Anneau fermé : coupé en deux lignes au point le plus éloigné du premier."""
    if points and points[0] == points[-1]:
        points = points[:-1]
    if len(points) < 4:
        return points
    x0, y0 = points[0]
    loin = max(range(len(points)), key=lambda k: (points[k][0] - x0) ** 2 + (points[k][1] - y0) ** 2)
    a = douglas_peucker(points[:loin + 1], tolerance)
    b = douglas_peucker(points[loin:] + [points[0]], tolerance)
    return a[:-1] + b[:-1]


def decouper(points, xmin, ymin, xmax, ymax):
    """Sutherland-Hodgman : l'anneau découpé au rectangle de l'emprise."""
    def cote(entree, dedans, coupe):
        sortie = []
        if not entree:
            return sortie
        precedent = entree[-1]
        for courant in entree:
            if dedans(courant):
                if not dedans(precedent):
                    sortie.append(coupe(precedent, courant))
                sortie.append(courant)
            elif dedans(precedent):
                sortie.append(coupe(precedent, courant))
            precedent = courant
        return sortie

    def en_x(xc):
        return lambda p, q: (xc, p[1] + (q[1] - p[1]) * (xc - p[0]) / (q[0] - p[0]))

    def en_y(yc):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (yc - p[1]) / (q[1] - p[1]), yc)

    points = cote(points, lambda p: p[0] >= xmin, en_x(xmin))
    points = cote(points, lambda p: p[0] <= xmax, en_x(xmax))
    points = cote(points, lambda p: p[1] >= ymin, en_y(ymin))
    points = cote(points, lambda p: p[1] <= ymax, en_y(ymax))
    return points


def arrondir(points):
    """Km entiers, sans deux points de suite identiques."""
    sortie = []
    for x, y in points:
        p = (int(round(x)), int(round(y)))
        if not sortie or sortie[-1] != p:
            sortie.append(p)
    while len(sortie) > 1 and sortie[0] == sortie[-1]:
        sortie.pop()
    return sortie


def anneaux_exterieurs(geometrie):
    if geometrie["type"] == "Polygon":
        return [geometrie["arcs"][0]]
    if geometrie["type"] == "MultiPolygon":
        return [polygone[0] for polygone in geometrie["arcs"]]
    return []


def terres(topo):
    arcs = arcs_decodes(topo)
    lignes = []
    for g in topo["objects"]["countries"]["geometries"]:
        if "id" not in g:
            continue
        code = int(g["id"])
        nom = NOMS.get(code, g["properties"]["name"])
        for indices in anneaux_exterieurs(g):
            degres = anneau(indices, arcs)
            if not any(LON_MIN <= lon <= LON_MAX and LAT_MIN <= lat <= LAT_MAX for lon, lat in degres):
                continue
            projete = [lambert2e(lon, lat) for lon, lat in degres]
            if max(x for x, _ in projete) < X_MIN or min(x for x, _ in projete) > X_MAX or \
                    max(y for _, y in projete) < Y_MIN or min(y for _, y in projete) > Y_MAX:
                continue
            points = simplifier_anneau(projete, TOLERANCE_KM)
            points = arrondir(decouper(points, X_MIN, Y_MIN, X_MAX, Y_MAX))
            if len(points) < 3 or aire(points) < AIRE_MIN_KM2:
                continue
            lignes.append((-aire(points), code, nom, points))
    lignes.sort(key=lambda l: (l[0], l[1], l[3]))
    return lignes


def texte(lignes):
    sortie = ["code;nom;points"]
    for _, code, nom, points in lignes:
        sortie.append("%d;%s;%s" % (code, nom, " ".join("%d,%d" % p for p in points)))
    return ("\r\n".join(sortie) + "\r\n").encode("cp1252")


def main():
    if len(sys.argv) < 2 or len(sys.argv) > 3:
        sys.exit(__doc__)
    racine = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    donnees = sys.argv[2] if len(sys.argv) == 3 else os.path.join(racine, "data")
    with open(sys.argv[1], encoding="utf-8") as f:
        topo = json.load(f)
    # Contrôle de la projection : Paris, comme la commune de Paris du répertoire.
    x, y = lambert2e(2.3522219, 48.856614)
    if abs(x - 601.154) > 0.01 or abs(y - 2428.697) > 0.01:
        sys.exit("projection fausse : Paris en %.3f, %.3f" % (x, y))
    lignes = terres(topo)
    chemin = os.path.join(donnees, "Terres.csv")
    with open(chemin + ".tmp", "wb") as f:
        f.write(texte(lignes))
    os.replace(chemin + ".tmp", chemin)
    print("Terres.csv : %d anneaux, %d points" % (len(lignes), sum(len(l[3]) for l in lignes)))


if __name__ == "__main__":
    main()
