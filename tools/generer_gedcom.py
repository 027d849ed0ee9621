#!/usr/bin/env python3
# Générateur déterministe de généalogies GEDCOM synthétiques, pour les mesures
# de performance et les essais de charge de Kavrel.
#
# Mêmes arguments, mêmes octets : tout le hasard vient d'un générateur
# pseudo-aléatoire initialisé par la graine, et rien ne dépend de l'ordre d'un
# ensemble ni de l'heure.
#
# Le fichier produit respecte les capacités des tables du lecteur :
#   - individus : le nombre demandé (60 000 au plus pour tenir dans les tables) ;
#   - familles : environ un quart du nombre d'individus, ou, avec --familles,
#     complétées par des unions sans enfant jusqu'au nombre voulu (30 000 au plus) ;
#   - événements : chaque individu compte pour deux (naissance et décès, écrits
#     ou créés par le lecteur), chaque famille pour un (l'union), et les baptêmes
#     et sépultures complètent jusqu'à 180 000 au plus ;
#   - lieux : une chaîne par commune, 3 500 communes au plus (4 000 places).
import csv
import datetime
import os
import random
import sys

CAPACITE_INDIVIDUS = 60000
CAPACITE_UNIONS = 30000
CAPACITE_EVENEMENTS = 180000
NB_COMMUNES_MAX = 3500

AIDE = """\
Utilisation : generer_gedcom.py NOMBRE [--graine G] [--familles F] [--boucle] [-o FICHIER]
              generer_gedcom.py --chaine N [--descendants-d-abord] [--date DATE] [-o FICHIER]

Écrit une généalogie GEDCOM synthétique (en-tête « 1 CHAR UTF-8 ») de NOMBRE
individus : prénoms et noms français, générations de 1650 à 1950, dates exactes
ou approchées (ABT, BEF, AFT, BET … AND, année seule, mois et année, calendrier
républicain), professions, lieux « Commune, code INSEE, Département, Région,
France » tirés des communes actuelles de six régions.

Le résultat ne dépend que de NOMBRE et de la graine : mêmes arguments, mêmes octets.

Arguments :
  NOMBRE             nombre d'individus (60000 au plus remplit les tables de Kavrel)
  --graine G         graine du tirage pseudo-aléatoire (entier, 1 par défaut)
  --familles F       ajoute des unions sans enfant entre adultes de la même
                     génération jusqu'à F familles (30000 au plus remplit la
                     table des unions)
  --boucle           ajoute à la fin deux hommes « BOUCLE » dont chacun est
                     l'enfant de la famille de l'autre (une boucle de parenté),
                     le premier né « après 1800 » ; pour leur faire de la place
                     dans la table des événements, les derniers baptêmes ou
                     sépultures en trop sont retirés ; NOMBRE + 2 individus
                     doivent tenir dans les tables (59998 au plus)
  --chaine N         écrit à la place une lignée de N générations (N couples,
                     30000 au plus) : chaque fils épouse une femme sans parents
                     et a un seul fils ; seul le dernier descendant a une date
                     (1er janvier 1900) et un lieu ; ascendants d'abord
  --descendants-d-abord
                     avec --chaine : les individus et les familles sont écrits
                     du dernier descendant au premier ancêtre
  --date DATE        avec --chaine : la date de naissance du dernier descendant,
                     telle qu'elle s'écrit en GEDCOM (« 1 JAN 1900 » par défaut,
                     « BEF 1900 » pour des bornes sans estimation)
  -o FICHIER         écrit dans FICHIER au lieu de la sortie standard
  -h, --help         affiche cette aide

Exemples :
  tools/generer_gedcom.py 60000 --graine 42 > /tmp/soixante-mille.ged
  tools/generer_gedcom.py 59998 --graine 42 --boucle -o /tmp/boucle.ged
  tools/generer_gedcom.py --chaine 30000 -o /tmp/chaine.ged
"""

# Régions et leurs départements (numéros INSEE), pour la quatrième partie des lieux.
REGIONS = [
    ("Bretagne", ["22", "29", "35", "56"]),
    ("Pays de la Loire", ["44", "49", "53", "72", "85"]),
    ("Normandie", ["14", "27", "50", "61", "76"]),
    ("Centre-Val de Loire", ["18", "28", "36", "37", "41", "45"]),
    ("Nouvelle-Aquitaine", ["16", "17", "19", "23", "24", "33", "40", "47", "64", "79", "86", "87"]),
    ("Auvergne-Rhône-Alpes", ["01", "03", "07", "15", "26", "38", "42", "43", "63", "69", "73", "74"]),
]

PRENOMS_MASCULINS = """
Jean Pierre Jacques François Louis Joseph Nicolas Antoine Michel Guillaume
Yves Hervé Corentin Mathurin Alain Guénolé Ronan Tanguy Goulven Per
Julien René Mathieu Étienne Charles Claude André Paul Vincent Gabriel
Jean-Baptiste Jean-Marie Jean-Louis Jean-François Jean-Pierre Pierre-Marie Louis-Marie Yves-Marie Joseph-Marie François-Xavier
Augustin Auguste Benoît Bernard Célestin Clément Denis Désiré Edmond Émile
Eugène Félix Fernand Firmin Gaston Georges Gilles Grégoire Henri Hippolyte
Honoré Hyacinthe Isidore Jules Justin Laurent Léon Léonard Lucien Marcel
Marc Martin Maurice Maxime Noël Olivier Pascal Philippe Prosper Raymond
Robert Roger Sébastien Simon Théodore Thomas Urbain Victor Xavier Zacharie
Adrien Albert Alexandre Alphonse Amédée Anatole Armand Arsène Baptiste Blaise
""".split()
PRENOMS_MASCULINS = list(dict.fromkeys(PRENOMS_MASCULINS))

PRENOMS_FEMININS = """
Marie Jeanne Anne Catherine Françoise Marguerite Louise Madeleine Élisabeth Perrine
Marie-Anne Marie-Jeanne Marie-Louise Marie-Josèphe Marie-Françoise Anne-Marie Jeanne-Marie Marie-Catherine Marie-Thérèse Marie-Madeleine
Hélène Agathe Agnès Adèle Adélaïde Albertine Alice Amélie Angèle Angélique
Antoinette Augustine Berthe Blanche Camille Céline Charlotte Claudine Clémence Constance
Denise Émilie Ernestine Estelle Eugénie Euphrasie Eulalie Félicité Geneviève Germaine
Gabrielle Henriette Honorine Hortense Isabelle Joséphine Julie Julienne Justine Léonie
Lucie Madeleine Marcelle Marthe Mathilde Monique Noémie Pauline Philomène Reine
Renée Rose Rosalie Sophie Suzanne Thérèse Victoire Victorine Virginie Yvonne
Anna Barbe Corentine Guillemette Gwenola Jacquette Mathurine Nolwenn Ursule Valentine
""".split()
PRENOMS_FEMININS = list(dict.fromkeys(PRENOMS_FEMININS))

NOMS = """
Le Bihan|Le Gall|Le Goff|Le Roux|Le Floch|Le Corre|Le Guen|Le Meur|Le Berre|Le Du
Le Borgne|Le Bris|Le Cam|Le Moal|Le Page|Le Pape|Le Quéré|Le Saux|Le Roy|Le Breton
Guézennec|Quéré|Kervarec|Kerloc'h|Kergoat|Caradec|Nédélec|Tanguy|Gourlaouen|Corre
Stéphan|Daniel|Jézéquel|Morvan|Riou|Salaün|Thépaut|Queffélec|Quémener|Cariou
Hamon|Guillou|Hervé|Prigent|Pichon|Madec|Bréhier|Kerhervé|Le Hénaff|Le Lay
Martin|Bernard|Dubois|Thomas|Robert|Richard|Petit|Durand|Leroy|Moreau
Simon|Laurent|Lefebvre|Michel|Garcia|David|Bertrand|Roux|Vincent|Fournier
Morel|Girard|André|Lefèvre|Mercier|Dupont|Lambert|Bonnet|François|Martinez
Legrand|Garnier|Faure|Rousseau|Blanc|Guérin|Muller|Henry|Roussel|Nicolas
Perrin|Morin|Mathieu|Clément|Gauthier|Dumont|Lopez|Fontaine|Chevalier|Robin
Masson|Sanchez|Gérard|Nguyen|Boyer|Denis|Lemaire|Duval|Joly|Gautier
Roger|Roche|Roy|Noël|Meyer|Lucas|Meunier|Jean|Perez|Marchand
Dufour|Blanchard|Marie|Barbier|Brun|Dumas|Brunet|Schmitt|Leroux|Colin
Fernandez|Pierre|Renard|Arnaud|Rolland|Caron|Aubert|Giraud|Leclerc|Vidal
Bourgeois|Renaud|Lemoine|Picard|Gaillard|Philippe|Leclercq|Lacroix|Fabre|Dupuis
Olivier|Rodriguez|Da Silva|Hubert|Louis|Charles|Guillot|Rivière|Le Gac|Guillaume
Adam|Rey|Moulin|Gonzalez|Berger|Lecomte|Ménard|Fleury|Deschamps|Carpentier
Julien|Benoît|Paris|Maillard|Marchal|Aubry|Vasseur|Le Brun|Renault|Jacquet
Collet|Prévost|Poirier|Charpentier|Royer|Huet|Baron|Dupuy|Pons|Paul
Laine|Carré|Breton|Rémy|Schneider|Perrot|Guyot|Barré|Marty|Cousin
Besnard|Lebreton|Lebrun|Hébert|Lemarchand|Leblanc|Lecoq|Marie|Lelièvre|Lemonnier
Chauvin|Bouvier|Coulon|Pasquier|Rivet|Tessier|Goulard|Jolivet|Texier|Raffin
Pelletier|Bouchet|Chabot|Payet|Besson|Delaunay|Bellanger|Tardy|Brossard|Vallet
Gaudin|Bodin|Couturier|Lebon|Launay|Sauvage|Grosjean|Vernet|Chauvet|Boucher
""".replace("\n", "|").split("|")
NOMS = list(dict.fromkeys(nom.strip() for nom in NOMS if nom.strip()))

PROFESSIONS_HOMMES = [
    "cultivateur", "laboureur", "journalier", "meunier", "tisserand", "menuisier",
    "charpentier", "forgeron", "maréchal-ferrant", "sabotier", "tailleur d'habits",
    "boulanger", "boucher", "cordonnier", "tonnelier", "maçon", "couvreur",
    "charron", "marchand", "aubergiste", "marin", "pêcheur", "domestique",
    "instituteur", "notaire", "chirurgien", "tailleur de pierre", "vigneron",
    "berger", "meunier de moulin à vent", "garde champêtre", "cantonnier",
]
PROFESSIONS_FEMMES = [
    "ménagère", "cultivatrice", "fileuse", "couturière", "lingère", "domestique",
    "journalière", "lavandière", "tisserande", "servante", "brodeuse", "marchande",
    "institutrice", "sage-femme", "repasseuse", "aubergiste",
]

MOIS_GREGORIENS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
MOIS_REPUBLICAINS = ["VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI",
                     "MESS", "THER", "FRUC", "COMP"]

ORIGINE_REPUBLICAINE = datetime.date(1900, 1, 1)
DEBUT_REPUBLICAIN = datetime.date(1793, 9, 22)   # 1er vendémiaire an II
FIN_REPUBLICAIN = datetime.date(1805, 12, 31)    # retour au calendrier grégorien
DATE_LIMITE = datetime.date(1950, 12, 31)        # aucun événement après cette date


def jours_republicains(jour, mois, annee):
    """Jours depuis le 1er janvier 1900 du jour républicain (jour, mois, an), selon la
    concordance du lecteur : 1er vendémiaire an I = 22 septembre 1792."""
    return (annee * 1461) // 4 + jour + mois * 30 - 39577


def en_republicain(date):
    """(jour, numéro de mois 1..13, an) du jour grégorien donné, entre l'an I et l'an XIV."""
    n = (date - ORIGINE_REPUBLICAINE).days
    annee = 1
    while annee < 14 and jours_republicains(1, 1, annee + 1) <= n:
        annee += 1
    ecart = n - jours_republicains(1, 1, annee)      # [0, 365]
    mois = min(ecart // 30 + 1, 13)
    jour = ecart - (mois - 1) * 30 + 1
    assert jours_republicains(jour, mois, annee) == n
    return jour, mois, annee


def lire_communes(dossier_sources):
    """Communes actuelles des régions choisies, sans virgule dans le nom, triées par code,
    et table des départements : code -> (nom du département, nom de la région)."""
    departements = {}
    with open(os.path.join(dossier_sources, "departements.csv"), encoding="utf-8", newline="") as f:
        noms = {ligne["code"]: ligne["nom"] for ligne in csv.DictReader(f, delimiter=";")}
    for region, codes in REGIONS:
        for code in codes:
            departements[code] = (noms[code], region)
    communes = []
    with open(os.path.join(dossier_sources, "communes.csv"), encoding="utf-8", newline="") as f:
        for ligne in csv.DictReader(f, delimiter=";"):
            code = ligne["code"]
            if ligne["statut"] != "actuelle" or code[:2] not in departements or "," in ligne["nom"]:
                continue
            communes.append((code, ligne["nom"]))
    communes.sort()
    return communes, departements


class Individu:
    __slots__ = ("numero", "sexe", "prenoms", "nom", "profession", "naissance", "deces",
                 "lieu_naissance", "lieu_deces", "famille_parents", "familles", "bapteme", "sepulture")

    def __init__(self, numero, sexe, prenoms, nom, naissance, deces, lieu_naissance):
        self.numero = numero
        self.sexe = sexe
        self.prenoms = prenoms
        self.nom = nom
        self.profession = None
        self.naissance = naissance
        self.deces = deces                   # None : vivant en 1950 ou décès inconnu
        self.lieu_naissance = lieu_naissance
        self.lieu_deces = lieu_naissance
        self.famille_parents = None
        self.familles = []
        self.bapteme = False
        self.sepulture = False


class Famille:
    __slots__ = ("numero", "mari", "femme", "mariage", "lieu", "enfants", "avec_marr")

    def __init__(self, numero, mari, femme, mariage, lieu):
        self.numero = numero
        self.mari = mari
        self.femme = femme
        self.mariage = mariage
        self.lieu = lieu
        self.enfants = []
        self.avec_marr = True


class Generateur:
    def __init__(self, nombre, graine, communes, departements):
        self.nombre = nombre
        self.alea = random.Random(graine)
        self.departements = departements
        self.individus = []
        self.familles = []
        self.familles_voulues = 0  # unions sans enfant ajoutées jusqu'à ce nombre (--familles)
        self.boucle = False        # boucle de parenté ajoutée à la fin (--boucle)
        self.retires = 0           # baptêmes et sépultures retirés pour lui faire de la place
        self.lieux_utilises = {}
        # Communes retenues, regroupées par département puis par région : une famille
        # reste le plus souvent dans son département, parfois dans sa région.
        nb_communes = min(NB_COMMUNES_MAX, max(20, nombre // 5), len(communes))
        retenues = sorted(self.alea.sample(communes, nb_communes))
        self.par_departement = {}
        for code, nom in retenues:
            self.par_departement.setdefault(code[:2], []).append(self.texte_lieu(code, nom))
        self.codes_departements = sorted(self.par_departement)
        self.par_region = {}
        for code in self.codes_departements:
            self.par_region.setdefault(departements[code][1], []).append(code)

    def texte_lieu(self, code, nom):
        departement, region = self.departements[code[:2]]
        return f"{nom}, {code}, {departement}, {region}, France"

    # --- tirages ---------------------------------------------------------

    def jour_entre(self, debut, fin):
        if fin <= debut:
            return debut
        return debut + datetime.timedelta(days=self.alea.randrange((fin - debut).days + 1))

    def lieu_voisin(self, lieu):
        """Un lieu du même département (le plus souvent), de la même région, ou d'ailleurs."""
        code = lieu.split(", ")[-4][:2]
        tirage = self.alea.random()
        if tirage < 0.80:
            return self.alea.choice(self.par_departement[code])
        if tirage < 0.95:
            region = self.departements[code][1]
            return self.alea.choice(self.par_departement[self.alea.choice(self.par_region[region])])
        return self.alea.choice(self.par_departement[self.alea.choice(self.codes_departements)])

    def deces_pour(self, naissance):
        """Date de décès : mortalité infantile, puis âge adulte ; None après 1950."""
        tirage = self.alea.random()
        if tirage < 0.18:
            jours = self.alea.randrange(1, 5 * 365)
        elif tirage < 0.25:
            jours = self.alea.randrange(5 * 365, 20 * 365)
        else:
            jours = self.alea.randrange(20 * 365, 92 * 365)
        return self.avant_limite(naissance + datetime.timedelta(days=jours))

    @staticmethod
    def avant_limite(date):
        return date if date <= DATE_LIMITE else None

    def prenom(self, sexe):
        return self.alea.choice(PRENOMS_MASCULINS if sexe == "M" else PRENOMS_FEMININS)

    def nouvel_individu(self, sexe, nom, naissance, lieu):
        ind = Individu(len(self.individus) + 1, sexe, self.prenom(sexe), nom, naissance,
                       self.deces_pour(naissance), lieu)
        if ind.deces is None or (ind.deces - naissance).days > 16 * 365:
            if self.alea.random() < 0.65:
                liste = PROFESSIONS_HOMMES if sexe == "M" else PROFESSIONS_FEMMES
                ind.profession = self.alea.choice(liste)
        self.individus.append(ind)
        return ind

    def adulte_jusqua(self, ind, date):
        return ind.deces is None or ind.deces > date

    def nouvelle_famille(self, mari, femme, mariage, lieu):
        fam = Famille(len(self.familles) + 1, mari, femme, mariage, lieu)
        fam.avec_marr = self.alea.random() < 0.93
        mari.familles.append(fam)
        femme.familles.append(fam)
        mari.lieu_deces = lieu
        femme.lieu_deces = lieu
        self.familles.append(fam)
        return fam

    def conjoint_pour(self, ind, lieu):
        """Un conjoint venu d'ailleurs, sans parents connus, d'âge voisin."""
        sexe = "F" if ind.sexe == "M" else "M"
        ecart = self.alea.randrange(-3 * 365, 8 * 365) * (1 if sexe == "F" else -1)
        naissance = ind.naissance + datetime.timedelta(days=ecart)
        conjoint = self.nouvel_individu(sexe, self.alea.choice(NOMS), naissance, self.lieu_voisin(lieu))
        # Un conjoint se marie adulte et vit au moins jusqu'au mariage.
        if conjoint.deces is not None and (conjoint.deces - naissance).days < 30 * 365:
            conjoint.deces = self.avant_limite(naissance + datetime.timedelta(days=self.alea.randrange(30 * 365, 80 * 365)))
        return conjoint

    def date_mariage(self, mari, femme):
        age_min = max(mari.naissance + datetime.timedelta(days=20 * 365),
                      femme.naissance + datetime.timedelta(days=18 * 365))
        debut = age_min + datetime.timedelta(days=self.alea.randrange(0, 8 * 365))
        fin = min(d for d in (mari.deces, femme.deces, DATE_LIMITE) if d is not None)
        return debut if debut < fin else None

    # --- construction ----------------------------------------------------

    def couple_fondateur(self, annee_min, annee_max):
        lieu = self.alea.choice(self.par_departement[self.alea.choice(self.codes_departements)])
        naissance = self.jour_entre(datetime.date(annee_min, 1, 1), datetime.date(annee_max, 12, 31))
        mari = self.nouvel_individu("M", self.alea.choice(NOMS), naissance, lieu)
        if mari.deces is not None and (mari.deces - naissance).days < 30 * 365:
            mari.deces = self.avant_limite(naissance + datetime.timedelta(days=self.alea.randrange(30 * 365, 80 * 365)))
        femme = self.conjoint_pour(mari, lieu)
        mariage = self.date_mariage(mari, femme)
        if mariage is None:
            return None
        return self.nouvelle_famille(mari, femme, mariage, lieu)

    def ajouter_unions(self, cible):
        """Unions sans enfant entre un homme et une femme nés à moins de dix ans
        d'écart, vivants et adultes au mariage, jusqu'à cible familles : de quoi
        remplir la table des unions avec des dates encore plausibles."""
        cible = min(cible, CAPACITE_UNIONS)
        hommes = sorted((i for i in self.individus if i.sexe == "M"), key=lambda i: (i.naissance, i.numero))
        femmes = sorted((i for i in self.individus if i.sexe == "F"), key=lambda i: (i.naissance, i.numero))
        j = 0
        for mari in hommes:
            if len(self.familles) >= cible:
                break
            while j < len(femmes) and femmes[j].naissance < mari.naissance - datetime.timedelta(days=10 * 365):
                j += 1
            for essai in range(j, min(j + 40, len(femmes))):
                femme = femmes[essai]
                if len(mari.familles) >= 10 or len(femme.familles) >= 10:
                    continue
                if any(f.femme is femme for f in mari.familles):
                    continue
                mariage = self.date_mariage(mari, femme)
                if mariage is None:
                    continue
                lieu = self.lieu_voisin(mari.lieu_naissance)
                self.nouvelle_famille(mari, femme, mariage, lieu)
                break

    def construire(self):
        # Croissance par génération réglée pour que les dernières générations
        # atteignent le XXe siècle quel que soit le nombre d'individus.
        fondateurs = max(2, self.nombre // 1500)
        cible = max(2.0, self.nombre / (4.2 * fondateurs))
        croissance = 1.05
        while sum(croissance ** k for k in range(10)) < cible:
            croissance += 0.01
        self.proba_mariage = min(0.97, croissance / 3.3 / 0.78)
        file = []
        for _ in range(fondateurs):
            fam = self.couple_fondateur(1650, 1670)
            if fam:
                file.append(fam)
        tete = 0
        while len(self.individus) < self.nombre:
            if tete == len(file):
                fam = self.couple_fondateur(1650, 1900)
                if fam:
                    file.append(fam)
                continue
            fam = file[tete]
            tete += 1
            self.enfants_de(fam, file)
        del self.individus[self.nombre:]
        self.completer()
        if self.familles_voulues > len(self.familles):
            self.ajouter_unions(self.familles_voulues)
            self.completer()

    def enfants_de(self, fam, file):
        mari, femme = fam.mari, fam.femme
        nb = self.alea.choices(range(9), weights=[7, 9, 13, 15, 16, 14, 11, 9, 6])[0]
        fin_fecondite = femme.naissance + datetime.timedelta(days=45 * 365)
        fins = [fin_fecondite, DATE_LIMITE]
        if femme.deces is not None:
            fins.append(femme.deces)
        if mari.deces is not None:
            fins.append(mari.deces)
        limite = min(fins)
        # Premier enfant au moins un an après le mariage, comme le supposent les
        # règles d'estimation des dates.
        naissance = fam.mariage + datetime.timedelta(days=self.alea.randrange(370, 800))
        for _ in range(nb):
            if naissance > limite or len(self.individus) >= self.nombre:
                break
            sexe = "M" if self.alea.random() < 0.51 else "F"
            enfant = self.nouvel_individu(sexe, mari.nom, naissance, fam.lieu)
            enfant.famille_parents = fam
            fam.enfants.append(enfant)
            if (self.alea.random() < self.proba_mariage and len(self.individus) < self.nombre
                    and naissance.year <= DATE_LIMITE.year - 22
                    and (enfant.deces is None or (enfant.deces - naissance).days > 22 * 365)):
                lieu = fam.lieu if self.alea.random() < 0.6 else self.lieu_voisin(fam.lieu)
                conjoint = self.conjoint_pour(enfant, lieu)
                mari2, femme2 = (enfant, conjoint) if sexe == "M" else (conjoint, enfant)
                mariage = self.date_mariage(mari2, femme2)
                if mariage is not None:
                    file.append(self.nouvelle_famille(mari2, femme2, mariage, lieu))
            naissance += datetime.timedelta(days=self.alea.randrange(330, 1300))
        # Un veuf encore jeune se remarie parfois.
        if (femme.deces is not None and (mari.deces is None or mari.deces > femme.deces)
                and (femme.deces - mari.naissance).days < 50 * 365 and self.alea.random() < 0.3
                and len(self.individus) < self.nombre and len(mari.familles) < 3):
            seconde = self.conjoint_pour(mari, fam.lieu)
            mariage = max(femme.deces + datetime.timedelta(days=self.alea.randrange(180, 900)),
                          seconde.naissance + datetime.timedelta(days=18 * 365 + 5))
            if mariage <= DATE_LIMITE and self.adulte_jusqua(mari, mariage) \
                    and self.adulte_jusqua(seconde, mariage):
                file.append(self.nouvelle_famille(mari, seconde, mariage, fam.lieu))

    def completer(self):
        """Retire les liens vers les individus tronqués, puis choisit les baptêmes et
        sépultures dans la limite des événements."""
        gardes = len(self.individus)
        for fam in self.familles:
            fam.enfants = [e for e in fam.enfants if e.numero <= gardes]
        self.familles = [f for f in self.familles if f.mari.numero <= gardes and f.femme.numero <= gardes]
        for nouveau, fam in enumerate(self.familles, 1):
            fam.numero = nouveau
        for ind in self.individus:
            ind.familles = [f for f in ind.familles if f.mari.numero <= gardes and f.femme.numero <= gardes]
        budget = CAPACITE_EVENEMENTS - 2 * len(self.individus) - len(self.familles)
        attendus = 0.6 * len(self.individus) + 0.5 * sum(1 for i in self.individus if i.deces)
        echelle = min(1.0, max(0, budget) / attendus) if attendus else 0
        for ind in self.individus:
            ind.bapteme = ind.sepulture = False  # un second passage refait le choix
            if budget > 0 and self.alea.random() < 0.6 * echelle:
                ind.bapteme = True
                budget -= 1
            if ind.deces is not None and budget > 0 and self.alea.random() < 0.5 * echelle:
                ind.sepulture = True
                budget -= 1

    # --- écriture ----------------------------------------------------------

    def texte_date(self, date):
        """La date sous une des formes usuelles, ou None (date absente)."""
        tirage = self.alea.random()
        if tirage < 0.04:
            return None
        if tirage < 0.09:
            return f"ABT {date.year}"
        if tirage < 0.12:
            return f"BEF {date.year + self.alea.randrange(1, 6)}"
        if tirage < 0.15:
            return f"AFT {date.year - self.alea.randrange(0, 5)}"
        if tirage < 0.18:
            return f"BET {date.year - self.alea.randrange(0, 4)} AND {date.year + self.alea.randrange(1, 5)}"
        if tirage < 0.22:
            return f"{date.year}"
        if tirage < 0.25:
            return f"{MOIS_GREGORIENS[date.month - 1]} {date.year}"
        if DEBUT_REPUBLICAIN <= date <= FIN_REPUBLICAIN and self.alea.random() < 0.4:
            jour, mois, an = en_republicain(date)
            return f"@#DFRENCH R@ {jour} {MOIS_REPUBLICAINS[mois - 1]} {an}"
        return f"{date.day} {MOIS_GREGORIENS[date.month - 1]} {date.year}"

    def evenement(self, lignes, balise, date, lieu):
        lignes.append(f"1 {balise}")
        texte = self.texte_date(date)
        if texte is not None:
            lignes.append(f"2 DATE {texte}")
        if self.alea.random() < 0.92:
            lignes.append(f"2 PLAC {lieu}")
            self.lieux_utilises[lieu] = True

    def ecrire(self, sortie):
        lignes = [
            "0 HEAD",
            "1 SOUR KAVREL_GENERATEUR",
            "2 NAME G\u00e9n\u00e9rateur de g\u00e9n\u00e9alogies synth\u00e9tiques",
            "1 GEDC",
            "2 VERS 5.5.1",
            "2 FORM LINEAGE-LINKED",
            "1 CHAR UTF-8",
            "1 LANG French",
        ]
        for ind in self.individus:
            lignes.append(f"0 @I{ind.numero}@ INDI")
            lignes.append(f"1 NAME {ind.prenoms} /{ind.nom}/")
            lignes.append(f"1 SEX {ind.sexe}")
            if ind.profession:
                lignes.append(f"1 OCCU {ind.profession}")
            # Une naissance sur quarante n'est pas écrite : le lecteur la crée.
            if self.alea.random() >= 0.025:
                self.evenement(lignes, "BIRT", ind.naissance, ind.lieu_naissance)
            if ind.bapteme:
                jour = min(ind.naissance + datetime.timedelta(days=self.alea.randrange(0, 4)), DATE_LIMITE)
                self.evenement(lignes, "CHR", jour, ind.lieu_naissance)
            if ind.deces is not None:
                self.evenement(lignes, "DEAT", ind.deces, ind.lieu_deces)
                if ind.sepulture:
                    jour = min(ind.deces + datetime.timedelta(days=self.alea.randrange(1, 4)), DATE_LIMITE)
                    self.evenement(lignes, "BURI", jour, ind.lieu_deces)
            if ind.famille_parents is not None and ind.famille_parents.numero <= len(self.familles) \
                    and self.familles[ind.famille_parents.numero - 1] is ind.famille_parents:
                lignes.append(f"1 FAMC @F{ind.famille_parents.numero}@")
            for fam in ind.familles:
                lignes.append(f"1 FAMS @F{fam.numero}@")
        for fam in self.familles:
            lignes.append(f"0 @F{fam.numero}@ FAM")
            lignes.append(f"1 HUSB @I{fam.mari.numero}@")
            lignes.append(f"1 WIFE @I{fam.femme.numero}@")
            if fam.avec_marr:
                self.evenement(lignes, "MARR", fam.mariage, fam.lieu)
            for enfant in fam.enfants:
                lignes.append(f"1 CHIL @I{enfant.numero}@")
        if self.boucle:
            self.ajouter_boucle(lignes)
        lignes.append("0 TRLR")
        sortie.write(("\n".join(lignes) + "\n").encode("utf-8"))

    def ajouter_boucle(self, lignes):
        """Deux hommes dont chacun est l'enfant de la famille de l'autre : chacun est
        son propre grand-père. Le premier est né « après 1800 », l'autre n'a pas de
        date : rien ne borne leurs naissances par le haut. Les deux individus et les
        deux familles prennent six événements ; les derniers baptêmes ou sépultures
        écrits leur laissent la place si la table serait pleine. Le tirage
        pseudo-aléatoire n'est pas touché : le reste du fichier ne change pas."""
        evenements = 2 * len(self.individus) + len(self.familles) + \
            sum(i.bapteme + i.sepulture for i in self.individus)
        en_trop = evenements + 6 - CAPACITE_EVENEMENTS
        fin = len(lignes)
        while en_trop > 0 and fin > 0:
            fin -= 1
            if lignes[fin] in ("1 CHR", "1 BURI"):
                suite = fin + 1
                while suite < len(lignes) and lignes[suite].startswith("2 "):
                    suite += 1
                del lignes[fin:suite]
                self.retires += 1
                en_trop -= 1
        a, b = len(self.individus) + 1, len(self.individus) + 2
        fa, fb = len(self.familles) + 1, len(self.familles) + 2
        lignes += [
            f"0 @I{a}@ INDI", "1 NAME Jean /BOUCLE/", "1 SEX M", "1 BIRT", "2 DATE AFT 1800",
            f"1 FAMC @F{fb}@", f"1 FAMS @F{fa}@",
            f"0 @I{b}@ INDI", "1 NAME Pierre /BOUCLE/", "1 SEX M",
            f"1 FAMC @F{fa}@", f"1 FAMS @F{fb}@",
            f"0 @F{fa}@ FAM", f"1 HUSB @I{a}@", f"1 CHIL @I{b}@",
            f"0 @F{fb}@ FAM", f"1 HUSB @I{b}@", f"1 CHIL @I{a}@",
        ]


LIEU_CHAINE = "Quimper, 29232, Finist\u00e8re, Bretagne, France"


def ecrire_chaine(generations, descendants_d_abord, date, sortie):
    """Lignée de « generations » couples : le fils de la génération k (I2k+1) et sa
    femme (I2k+2) forment la famille Fk+1, dont le seul enfant est le fils de la
    génération suivante. Seule la naissance du dernier descendant a une date (date)
    et un lieu : l'estimation doit les remonter de génération en génération."""
    def individu(k, femme):
        numero = 2 * k + (2 if femme else 1)
        prenom = PRENOMS_FEMININS[k % len(PRENOMS_FEMININS)] if femme else \
            PRENOMS_MASCULINS[k % len(PRENOMS_MASCULINS)]
        nom = NOMS[(k + 7) % len(NOMS)] if femme else "Lignée"
        lignes = [f"0 @I{numero}@ INDI", f"1 NAME {prenom} /{nom}/", f"1 SEX {'F' if femme else 'M'}"]
        if not femme and k == generations - 1:
            lignes += ["1 BIRT", f"2 DATE {date}", f"2 PLAC {LIEU_CHAINE}"]
        if not femme and k > 0:
            lignes.append(f"1 FAMC @F{k}@")
        lignes.append(f"1 FAMS @F{k + 1}@")
        return lignes

    def famille(k):
        lignes = [f"0 @F{k + 1}@ FAM", f"1 HUSB @I{2 * k + 1}@", f"1 WIFE @I{2 * k + 2}@"]
        if k + 1 < generations:
            lignes.append(f"1 CHIL @I{2 * k + 3}@")
        return lignes

    ordre = list(range(generations))
    if descendants_d_abord:
        ordre.reverse()
    lignes = [
        "0 HEAD",
        "1 SOUR KAVREL_GENERATEUR",
        "1 GEDC",
        "2 VERS 5.5.1",
        "2 FORM LINEAGE-LINKED",
        "1 CHAR UTF-8",
    ]
    for k in ordre:
        lignes += individu(k, False) + individu(k, True)
    for k in ordre:
        lignes += famille(k)
    lignes.append("0 TRLR")
    sortie.write(("\n".join(lignes) + "\n").encode("utf-8"))


def erreur(message):
    sys.stderr.write(f"generer_gedcom.py : {message}\nAide : generer_gedcom.py --help\n")
    sys.exit(2)


def lire_entier(option, valeur, quoi):
    try:
        return int(valeur)
    except ValueError:
        erreur(f"{quoi} invalide : « {valeur} » (un entier est attendu)")


def lire_arguments(arguments):
    options = {"nombre": None, "graine": 1, "fichier": None, "familles": 0, "boucle": False,
               "chaine": None, "descendants_d_abord": False, "date": None}
    i = 0
    while i < len(arguments):
        a = arguments[i]
        if a in ("-h", "--help"):
            sys.stdout.write(AIDE)
            sys.exit(0)
        if a in ("--graine", "-o", "--familles", "--chaine", "--date"):
            if i + 1 >= len(arguments):
                erreur(f"l'option {a} attend une valeur")
            valeur = arguments[i + 1]
            i += 2
            if a == "-o":
                options["fichier"] = valeur
            elif a == "--date":
                options["date"] = valeur
            elif a == "--familles":
                options["familles"] = lire_entier(a, valeur, "nombre de familles")
            elif a == "--chaine":
                options["chaine"] = lire_entier(a, valeur, "nombre de générations")
            else:
                options["graine"] = lire_entier(a, valeur, "graine")
            continue
        if a.startswith("--graine="):
            try:
                options["graine"] = int(a.split("=", 1)[1])
            except ValueError:
                erreur(f"graine invalide : « {a} »")
        elif a == "--boucle":
            options["boucle"] = True
        elif a == "--descendants-d-abord":
            options["descendants_d_abord"] = True
        elif a.startswith("-") and not a.lstrip("-").isdigit():
            erreur(f"option inconnue : {a}")
        elif options["nombre"] is None:
            try:
                options["nombre"] = int(a)
            except ValueError:
                erreur(f"nombre d'individus invalide : « {a} »")
        else:
            erreur(f"argument en trop : {a}")
        i += 1
    if options["chaine"] is not None:
        if options["nombre"] is not None or options["boucle"] or options["familles"]:
            erreur("--chaine ne se combine ni avec NOMBRE, ni avec --boucle, ni avec --familles")
        if not 1 <= options["chaine"] <= CAPACITE_UNIONS:
            erreur(f"le nombre de générations doit être entre 1 et {CAPACITE_UNIONS}")
        return options
    if options["descendants_d_abord"] or options["date"] is not None:
        erreur("--descendants-d-abord et --date ne s'emploient qu'avec --chaine")
    if options["nombre"] is None:
        erreur("le nombre d'individus manque")
    if options["nombre"] < 1:
        erreur("le nombre d'individus doit être au moins 1")
    return options


def ouvrir_sortie(fichier):
    return sys.stdout.buffer if fichier is None else open(fichier, "wb")


def main():
    options = lire_arguments(sys.argv[1:])
    fichier = options["fichier"]
    if options["chaine"] is not None:
        generations = options["chaine"]
        sortie = ouvrir_sortie(fichier)
        try:
            ecrire_chaine(generations, options["descendants_d_abord"], options["date"] or "1 JAN 1900", sortie)
        finally:
            if fichier is not None:
                sortie.close()
        sys.stderr.write(f"{2 * generations} individus, {generations} familles, "
                         f"{5 * generations} événements (naissances et décès créés compris), 1 lieu\n")
        return
    nombre = options["nombre"]
    total = nombre + (2 if options["boucle"] else 0)
    if total > CAPACITE_INDIVIDUS:
        sys.stderr.write(f"generer_gedcom.py : attention, {total} individus dépassent la capacité "
                         f"des tables ({CAPACITE_INDIVIDUS})\n")
    sources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gazetteer", "sources")
    communes, departements = lire_communes(sources)
    generateur = Generateur(nombre, options["graine"], communes, departements)
    generateur.familles_voulues = options["familles"]
    generateur.boucle = options["boucle"]
    generateur.construire()
    sortie = ouvrir_sortie(fichier)
    try:
        generateur.ecrire(sortie)
    finally:
        if fichier is not None:
            sortie.close()
    individus = len(generateur.individus) + (2 if generateur.boucle else 0)
    familles = len(generateur.familles) + (2 if generateur.boucle else 0)
    evenements = 2 * individus + familles + sum(i.bapteme + i.sepulture for i in generateur.individus) \
        - generateur.retires
    sys.stderr.write(f"{individus} individus, {familles} familles, {evenements} événements "
                     f"(naissances et décès créés compris), {len(generateur.lieux_utilises)} lieux\n")


if __name__ == "__main__":
    main()
