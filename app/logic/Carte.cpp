// Dessin de la carte (contours, noms des départements, familles, enfants,
// individus isolés, communes, repères) et arithmétique de la vue.
#include "app/logic/Carte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/logic/BornesVue.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/CSessionKavrel.h"
#include "app/logic/CarteLisible.h"
#include "app/logic/DateAffichee.h"
#include "app/logic/EchelleCarte.h"
#include "app/logic/FondTerres.h"
#include "app/logic/CouleursCarte.h"
#include "app/logic/Legende.h"
#include "app/logic/PoleContour.h"
#include "ports/SurfaceDessin.h"
#include "records/NomComplet.h"
#include "records/Tronquer.h"

namespace {

constexpr int TAILLE_ETIQUETTE = 8;  // points, étiquettes des enregistrements
constexpr int INTERLIGNE = 10;       // pixels entre deux étiquettes d'une commune
constexpr double RAYON_SURVOL_CARRE = 25;  // (5 pixels)²
constexpr int DEMI_CROIX = 3;        // pixels de part et d'autre du point de la commune
constexpr int EPAISSEUR_CROIX = 2;   // pixels
constexpr int DECALAGE_REPERE = 5;   // pixels : coin de l'image de repère
// Marge large pour l'image de repère, dont la taille n'est connue que de la surface.
constexpr int MARGE_REPERE = 64;

// Point de la carte en pixels du panneau (double précision, non arrondi).
struct PointEcran {
    double x;
    double y;
};

PointEcran PointDe(const CSessionKavrel& s, const CCommune& c)
{
    return {s.m_zoom * (c.m_X - 60 - s.m_decalageX), s.m_zoom * (2700 - c.m_Y - s.m_decalageY)};
}

// Découpe : un texte est entièrement hors de la surface quand son coin haut
// gauche est au-delà du bord droit ou bas, ou quand son étendue majorée
// (1,5 × taille par caractère, 2 × taille de haut, en pixels) reste à gauche
// ou au-dessus. Une police de N points occupe au plus N × 96 / 72 pixels par
// caractère et 1,2 × N × 96 / 72 de haut : les majorants suffisent.
bool HorsSurfaceVertical(const SurfaceDessin& surface, int x, int y, int taille)
{
    return x >= surface.Largeur() || y >= surface.Hauteur() || y + 2 * taille < 0;
}

bool HorsSurfaceGauche(int x, std::size_t longueur, int taille)
{
    return x + static_cast<double>(longueur) * taille * 1.5 < 0;
}

// Dessine le texte sauf s'il tombe entièrement hors de la surface.
void TexteDecoupe(SurfaceDessin& surface, const std::string& texte, int x, int y, Couleur couleur, int taille)
{
    if (HorsSurfaceVertical(surface, x, y, taille) || HorsSurfaceGauche(x, texte.size(), taille)) return;
    surface.Texte(texte, x, y, couleur, taille);
}

// « Prénoms Nom », « (+) » s'il n'est pas vivant à t ; le remplaçant sans conjoint.
void AjouterConjoint(std::string& texte, const CIndividu* conjoint, Instant t, const char* absent)
{
    if (conjoint == nullptr) {
        texte += absent;
        return;
    }
    AjouterPrenomsNom(texte, *conjoint);
    if (!conjoint->EstVivant(t)) texte += "(+)";
}

// Préfixe des lieux non localisés : à la commune par défaut, le texte du lieu
// de l'événement suivi de « : » (rien si l'événement n'a pas de lieu).
void AjouterPrefixe(std::string& texte, const CCommune& c, const CEvenement& e)
{
    if (c.m_CodeInsee != COMMUNE_INCONNUE || e.m_Lieu == nullptr) return;
    const std::string lieu = e.m_Lieu->Texte();
    if (lieu.empty()) return;
    texte += lieu;
    texte += ": ";
}

bool VivantEtExistant(const CIndividu* i, Instant t)
{
    return i != nullptr && i->EstVivant(t);
}

// Le dessin en cours : la session, la surface, les options et l'état partagé
// des étapes.
class CDessinCarte {
public:
    CDessinCarte(CSessionKavrel& session, SurfaceDessin& surface, const COptionsCarte& options)
        : s(session), surface(surface), options(options), t(session.m_dateCourante)
    {
    }

    int Dessiner()
    {
        Initialiser();
        surface.Effacer();
        Contours();
        if (options.departements) NomsDepartements();
        if (!options.contoursSeulement && s.EstAllouee()) {
            communeInconnue = s.m_villes.Chercher(COMMUNE_INCONNUE);
            Unions();
            IndividusIsoles();
        }
        surface.CalqueDesCommunes();
        if (options.lisible || options.nomsPlaces)
            CommunesLisibles();
        else
            Communes();
        Reperes();
        if (options.echelle) {
            // La légende se pose d'abord (même place que ci-dessous) : l'échelle prend un autre coin.
            CPlaceLegende legende;
            if (options.legende)
                legende = PlacerLegende(surface, LignesLegende(options.lisible, s.m_datesEnFrancais), evenementAffiche,
                                        options.margeBas);
            DessinerEchelle(surface, PlacerEchelle(surface, s.m_zoom, evenementAffiche, legende, options.margeBas));
        }
        if (options.legende)
            DessinerLegende(surface, options.lisible, evenementAffiche, s.m_datesEnFrancais, options.margeBas);
        return population;
    }

private:
    CSessionKavrel& s;
    SurfaceDessin& surface;
    const COptionsCarte& options;
    const Instant t;
    CCommune* communeInconnue = nullptr;
    int population = 0;
    std::string texte;  // tampon réutilisé pour les étiquettes
    std::vector<CLigneLisible> lignesLisibles;  // carte lisible : étiquettes gardées par commune
    std::vector<CPointEvite> evenementAffiche;  // communes marquées : la légende ne les cache pas
    std::vector<PointPrecis> pointsEntiers;     // un contour sans points précis, vu de près
    struct CBoiteContour {
        int nb = 0;
        int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    };
    std::vector<CBoiteContour> boitesContours;  // pour dire si un pixel est sur la terre
    std::vector<int> comptees;                  // communes qui ont reçu un compte, dans l'ordre du comptage

    int NbCommunes() const { return std::clamp(s.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX); }

    // Seules les communes du dessin précédent portent des comptes : les
    // remettre à zéro suffit, sans parcourir tout le répertoire.
    void Initialiser()
    {
        const int n = NbCommunes();
        for (const int i : s.m_communesSurCarte) {
            if (i < 0 || i >= n) continue;
            CCommune& c = s.m_villes.m_Communes[i];
            c.m_NbLignes = c.m_CompteUnions = c.m_CompteEnfants = c.m_CompteIsoles = 0;
            c.m_Marque = false;
        }
        s.m_communesSurCarte.clear();
    }

    // Une commune reçoit son premier compte : elle entre dans la liste des
    // communes comptées.
    void Compter(const CCommune& c)
    {
        if (c.m_CompteUnions != 0 || c.m_CompteEnfants != 0 || c.m_CompteIsoles != 0 || c.m_Marque) return;
        const std::ptrdiff_t i = &c - s.m_villes.m_Communes.get();
        if (i >= 0 && i < NbCommunes()) comptees.push_back(static_cast<int>(i));
    }

    // Les communes comptées, dans l'ordre du répertoire.
    const std::vector<int>& CommunesComptees()
    {
        std::sort(comptees.begin(), comptees.end());
        return comptees;
    }

    // Contours : échelle m_zoom, origine logique (décalages tronqués) ; un
    // contour dont la boîte englobante manque la surface n'est pas envoyé.
    // De près, les contours précis remplacent les points entiers, dans le
    // repère exact des communes (origine non arrondie).
    void Contours()
    {
        const double z = s.m_zoom;
        const bool precis = z > ZOOM_CONTOURS_PRECIS;
        const double ox = precis ? s.m_decalageX : Tronquer(s.m_decalageX);
        const double oy = precis ? s.m_decalageY : Tronquer(s.m_decalageY);
        // De près, le trait reste d'un pixel : porté à l'échelle, il grossirait
        // avec le zoom et noierait les côtes découpées.
        surface.TraitContoursFin(options.lisible || options.contoursFins || z > ZOOM_TRAIT_FIN);
        if (surface.DebutContours(z, ox, oy)) return;
        DessinerFondTerres(s.m_terres.Terres(), surface, z, ox, oy, precis);
        for (int n = 0; n <= 96; ++n) {
            const CContour& contour = s.m_contours[n];
            const int nb = std::clamp(contour.m_NbPoints, 0, NB_POINTS_CONTOUR_MAX);
            if (nb == 0) continue;
            int xmin, xmax, ymin, ymax;
            BoiteContour(contour, nb, xmin, xmax, ymin, ymax);
            // Pixels de la boîte, avec un pixel de marge pour le trait (et un
            // km pour les points précis, qui tombent à moins d'un km des entiers).
            const double marge = precis ? z + 1 : 1;
            if (z * (xmax - ox) + marge < 0 || z * (ymax - oy) + marge < 0 || z * (xmin - ox) - marge >= surface.Largeur() ||
                z * (ymin - oy) - marge >= surface.Hauteur())
                continue;
            const PointPrecis* fins = precis ? s.m_contoursPrecis.Points(n, contour) : nullptr;
            if (fins != nullptr)
                surface.PolygonePrecis(fins, nb, z, ox, oy, COULEUR_DEPARTEMENT, COULEUR_TRAIT_FIN);
            else if (precis)
                // Sans points précis, le contour entier à l'origine exacte.
                surface.PolygonePrecis(PointsEntiers(contour, nb), nb, z, ox, oy, COULEUR_DEPARTEMENT,
                                       COULEUR_TRAIT_FIN);
            else
                surface.Polygone(contour.m_Points, nb, z, Tronquer(ox), Tronquer(oy), COULEUR_DEPARTEMENT);
        }
        surface.FinContours();
    }

    // Les points entiers d'un contour, en points non arrondis.
    const PointPrecis* PointsEntiers(const CContour& contour, int nb)
    {
        pointsEntiers.resize(static_cast<std::size_t>(nb));
        for (int k = 0; k < nb; ++k)
            pointsEntiers[k] = {static_cast<double>(contour.m_Points[k].x), static_cast<double>(contour.m_Points[k].y)};
        return pointsEntiers.data();
    }

    // Boîte englobante d'un contour de nb > 0 points, en unités de carte.
    static void BoiteContour(const CContour& contour, int nb, int& xmin, int& xmax, int& ymin, int& ymax)
    {
        xmin = xmax = contour.m_Points[0].x;
        ymin = ymax = contour.m_Points[0].y;
        for (int k = 1; k < nb; ++k) {
            xmin = std::min(xmin, contour.m_Points[k].x);
            xmax = std::max(xmax, contour.m_Points[k].x);
            ymin = std::min(ymin, contour.m_Points[k].y);
            ymax = std::max(ymax, contour.m_Points[k].y);
        }
    }

    // Nom de chaque département au chef-lieu de son entrée.
    void NomsDepartements()
    {
        if (options.lisible) return NomsDepartementsLisibles();
        const int taille = Tronquer(s.m_zoom * 10);
        const CDepartements& deps = s.m_departements;
        for (int n = 1; n <= 96; ++n) {
            const int numero = s.m_contours[n].m_Numero;
            if (deps.m_Departements == nullptr || numero < 0 || numero >= deps.m_NbEntrees) continue;
            const CDepartement& d = deps.m_Departements[numero];
            const CCommune* chefLieu = s.m_villes.Chercher(d.m_ChefLieu);
            if (chefLieu == nullptr) continue;
            const PointEcran p = PointDe(s, *chefLieu);
            TexteDecoupe(surface, d.m_Nom, Tronquer(p.x), Tronquer(p.y), COULEUR_NOM_DEPARTEMENT, taille);
        }
    }

    // Carte lisible : le nom de chaque département centré sur le point de
    // son contour le plus éloigné des bords, à une taille qui suit l'aire du
    // département (la racine de l'aire, comme une longueur), réduite jusqu'à
    // ce que le nom tienne dans le contour : jamais dans la mer ni chez le
    // voisin. Un département trop petit à ce zoom pour son nom n'en a pas.
    void NomsDepartementsLisibles()
    {
        constexpr int TAILLE_MESURE = 10, TAILLE_MIN = 7, TAILLE_MAX = 22;
        constexpr double POINTS_PAR_KM = 0.15;  // par km de côté du carré de même aire, au zoom 1
        const CDepartements& deps = s.m_departements;
        const int ox = Tronquer(s.m_decalageX);
        const int oy = Tronquer(s.m_decalageY);
        const double z = s.m_zoom;
        for (int n = 1; n <= 96; ++n) {
            const CContour& contour = s.m_contours[n];
            const int nb = std::clamp(contour.m_NbPoints, 0, NB_POINTS_CONTOUR_MAX);
            const int numero = contour.m_Numero;
            if (nb == 0 || deps.m_Departements == nullptr || numero < 0 || numero >= deps.m_NbEntrees) continue;
            const std::string& nom = deps.m_Departements[numero].m_Nom;
            if (nom.empty()) continue;
            const CPoleContour& pole = s.m_polesContours.Pole(n, contour.m_Points, nb);
            if (pole.rayon <= 0) continue;
            const double cx = z * (pole.x - ox);
            const double cy = z * (pole.y - oy);
            int taille = std::min(TAILLE_MAX, Tronquer(POINTS_PAR_KM * std::sqrt(pole.aire) * z));
            if (taille < TAILLE_MIN) continue;
            // Hors de la surface, rien à écrire.
            const TailleTexte mesure = surface.MesurerTexte(nom, TAILLE_MESURE);
            const double demiL = mesure.largeur * taille / (2.0 * TAILLE_MESURE);
            const double demiH = mesure.hauteur * taille / (2.0 * TAILLE_MESURE);
            if (cx + demiL < 0 || cy + demiH < 0 || cx - demiL > surface.Largeur() || cy - demiH > surface.Hauteur())
                continue;
            // Réduite d'un sixième à chaque essai tant que le nom déborde.
            while (taille >= TAILLE_MIN &&
                   !BoiteDansContour(contour.m_Points, nb, pole.x, pole.y,
                                     mesure.largeur * taille / (2.0 * TAILLE_MESURE) / z,
                                     mesure.hauteur * taille / (2.0 * TAILLE_MESURE) / z))
                taille = std::min(taille - 1, taille * 5 / 6);
            if (taille < TAILLE_MIN) continue;
            const TailleTexte t = surface.MesurerTexte(nom, taille);
            TexteDecoupe(surface, nom, Tronquer(cx - t.largeur / 2.0), Tronquer(cy - t.hauteur / 2.0),
                         COULEUR_NOM_DEPARTEMENT, taille);
        }
    }

    // Commune d'un événement : celle de son lieu, la commune par défaut sans
    // lieu ; nulle si le lieu n'a pas de commune ou si le répertoire n'a pas la
    // commune par défaut (l'enregistrement n'est alors ni dessiné ni compté).
    CCommune* CommuneDe(const CEvenement* e) const
    {
        if (e == nullptr) return nullptr;
        return e->m_Lieu != nullptr ? e->m_Lieu->m_Commune : communeInconnue;
    }

    // Position de la prochaine étiquette de la commune, ou faux si elle tombe
    // hors de la surface (la ligne compte quand même).
    bool PositionEtiquette(const CCommune& c, int& x, int& y) const
    {
        const PointEcran p = PointDe(s, c);
        // Carte lisible : l'étiquette est gardée pour le placement si le point
        // de la commune est dans la surface.
        if (options.lisible) return PointDansSurface(p);
        x = Tronquer(p.x);
        y = Tronquer(p.y + INTERLIGNE * c.m_NbLignes);
        return !HorsSurfaceVertical(surface, x, y, TAILLE_ETIQUETTE);
    }

    bool PointDansSurface(const PointEcran& p) const
    {
        return p.x >= 0 && p.y >= 0 && p.x < surface.Largeur() && p.y < surface.Hauteur();
    }

    void EcrireEtiquette(const CCommune& c, int x, int y, Couleur couleur, Instant date, const CIndividu* personne)
    {
        if (options.lisible) {
            const int individu = personne != nullptr ? static_cast<int>(personne - s.m_individus.get()) : -1;
            lignesLisibles.push_back({static_cast<int>(&c - s.m_villes.m_Communes.get()), texte, couleur, date, individu});
            return;
        }
        if (HorsSurfaceGauche(x, texte.size(), TAILLE_ETIQUETTE)) return;
        surface.Texte(texte, x, y, couleur, TAILLE_ETIQUETTE);
    }

    void Unions()
    {
        const int nb = std::clamp(s.m_NbUnions, 0, NB_UNIONS_MAX);
        for (int i = 0; i < nb; ++i) {
            const CUnion& u = s.m_unions[i];
            if (u.m_Mari == nullptr && u.m_Femme == nullptr) continue;
            const CEvenement* e = u.m_Evenement;
            if (e == nullptr || e->m_Date.m_Qualite != DATE_LE || e->m_Date.m_Date > t) continue;
            if (!VivantEtExistant(u.m_Mari, t) && !VivantEtExistant(u.m_Femme, t)) continue;
            CCommune* c = CommuneDe(e);
            if (c == nullptr) continue;

            const bool marquee = u.m_Marque || (u.m_Mari != nullptr && u.m_Mari->m_Marque) ||
                                 (u.m_Femme != nullptr && u.m_Femme->m_Marque);
            Compter(*c);
            c->m_CompteUnions += 1;
            population += 2;
            if (marquee) c->m_Marque = true;

            if ((!c->m_Replie || c->m_Survol) && options.familles) {
                int x = 0, y = 0;
                if (PositionEtiquette(*c, x, y)) {
                    texte.clear();
                    AjouterPrefixe(texte, *c, *e);
                    texte += TexteDateAffichee(*e, s.m_datesEnFrancais, FormeDate::Courte);
                    texte += ' ';
                    AjouterConjoint(texte, u.m_Mari, t, "INCONNU");
                    texte += '/';
                    AjouterConjoint(texte, u.m_Femme, t, "INCONNUE");
                    EcrireEtiquette(*c, x, y, marquee ? COULEUR_ROUGE : COULEUR_FAMILLE, e->m_Date.m_Date,
                                    u.m_Mari != nullptr ? u.m_Mari : u.m_Femme);
                }
                c->m_NbLignes += 1;
            }

            const int nbEnfants = std::clamp(u.m_NbEnfants, 0, NB_ENFANTS_MAX);
            for (int k = 0; k < nbEnfants; ++k) {
                const CIndividu* enfant = u.m_Enfants[k];
                if (enfant == nullptr || !enfant->EstVivant(t) || enfant->EstMarie(t)) continue;
                c->m_CompteEnfants += 1;
                population += 1;
                if (enfant->m_Marque) c->m_Marque = true;
                if (c->m_Replie || !options.enfants) continue;
                int x = 0, y = 0;
                if (PositionEtiquette(*c, x, y)) {
                    texte.assign("  ");
                    if (enfant->m_Naissance != nullptr)
                        texte += TexteDateAffichee(*enfant->m_Naissance, s.m_datesEnFrancais, FormeDate::Courte);
                    texte += ' ';
                    AjouterNomPropre(texte, enfant->m_Prenoms);
                    EcrireEtiquette(*c, x, y, enfant->m_Marque ? COULEUR_ROUGE : COULEUR_ENFANT,
                                    enfant->m_Naissance != nullptr ? enfant->m_Naissance->m_Date.m_Date : 0, enfant);
                }
                c->m_NbLignes += 1;
            }
        }
    }

    void IndividusIsoles()
    {
        const int nb = std::clamp(s.m_NbIndividus, 0, NB_INDIVIDUS_MAX);
        for (int i = 0; i < nb; ++i) {
            const CIndividu& p = s.m_individus[i];
            if (!p.EstVivant(t)) continue;
            if (const CUnion* parents = p.m_FamilleParents;
                parents != nullptr && (VivantEtExistant(parents->m_Mari, t) || VivantEtExistant(parents->m_Femme, t)))
                continue;
            if (p.EstMarie(t)) continue;
            CCommune* c = CommuneDe(p.m_Naissance);
            if (c == nullptr) continue;
            Compter(*c);
            if (p.m_Marque) c->m_Marque = true;
            population += 1;
            c->m_CompteIsoles += 1;

            if ((c->m_Replie && !c->m_Survol) || !options.isoles) continue;
            int x = 0, y = 0;
            if (PositionEtiquette(*c, x, y)) {
                texte.clear();
                AjouterPrefixe(texte, *c, *p.m_Naissance);
                texte += TexteDateAffichee(*p.m_Naissance, s.m_datesEnFrancais, FormeDate::Courte);
                texte += ' ';
                AjouterPrenomsNom(texte, p);
                EcrireEtiquette(*c, x, y, p.m_Marque ? COULEUR_ROUGE : COULEUR_ISOLE, p.m_Naissance->m_Date.m_Date, &p);
            }
            c->m_NbLignes += 1;
        }
    }

    // Nom et comptes de chaque commune peuplée, puis sa croix rouge.
    void Communes()
    {
        for (const int i : CommunesComptees()) {
            CCommune& c = s.m_villes.m_Communes[i];
            const int poids = 2 * c.m_CompteUnions + c.m_CompteEnfants + c.m_CompteIsoles;
            const int taille = TailleNomCommune(poids);
            const Couleur couleur = CouleurCommune(c);
            const PointEcran p = PointDe(s, c);
            const int x = Tronquer(p.x - 1);
            const int y = Tronquer(p.y - 1.5 * taille - 3);
            if (!HorsSurfaceVertical(surface, x, y, taille)) TexteDecoupe(surface, TexteCommune(c), x, y, couleur, taille);
            c.m_NbLignes += 1;
            s.m_communesSurCarte.push_back(i);

            if (p.x + DEMI_CROIX + EPAISSEUR_CROIX < 0 || p.y + DEMI_CROIX + EPAISSEUR_CROIX < 0 ||
                p.x - DEMI_CROIX - EPAISSEUR_CROIX >= surface.Largeur() ||
                p.y - DEMI_CROIX - EPAISSEUR_CROIX >= surface.Hauteur())
                continue;
            surface.Ligne(Tronquer(p.x - DEMI_CROIX), Tronquer(p.y), Tronquer(p.x + DEMI_CROIX), Tronquer(p.y),
                          COULEUR_ROUGE, EPAISSEUR_CROIX);
            surface.Ligne(Tronquer(p.x), Tronquer(p.y - DEMI_CROIX), Tronquer(p.x), Tronquer(p.y + DEMI_CROIX),
                          COULEUR_ROUGE, EPAISSEUR_CROIX);
        }
    }

    // Carte lisible : mêmes comptes, mêmes couleurs et même liste des communes
    // dessinées que Communes ; les étiquettes sont placées sans chevauchement.
    // Sur la carte ordinaire aux noms placés, aucune ligne n'est gardée : seuls
    // les noms sont placés.
    void CommunesLisibles()
    {
        // Les étiquettes gardées, rangées par commune dans l'ordre du comptage.
        std::stable_sort(lignesLisibles.begin(), lignesLisibles.end(),
                         [](const CLigneLisible& a, const CLigneLisible& b) { return a.commune < b.commune; });
        if (options.lignesRecueillies != nullptr) *options.lignesRecueillies = lignesLisibles;
        std::vector<CCommuneLisible> communes;
        // Les lignes gardées de chaque commune, au budget sauf pour la commune survolée.
        std::vector<CLigneLisible> gardees;
        gardees.reserve(lignesLisibles.size());
        std::size_t ligne = 0;
        for (const int i : CommunesComptees()) {
            CCommune& c = s.m_villes.m_Communes[i];
            const int poids = 2 * c.m_CompteUnions + c.m_CompteEnfants + c.m_CompteIsoles;
            c.m_NbLignes += 1;
            s.m_communesSurCarte.push_back(i);
            const PointEcran p = PointDe(s, c);
            while (ligne < lignesLisibles.size() && lignesLisibles[ligne].commune < i) ++ligne;
            const std::size_t premiere = ligne;
            while (ligne < lignesLisibles.size() && lignesLisibles[ligne].commune == i) ++ligne;
            if (!PointDansSurface(p)) continue;
            const std::size_t premiereGardee = gardees.size();
            if (c.m_Survol) {
                gardees.insert(gardees.end(), lignesLisibles.begin() + premiere, lignesLisibles.begin() + ligne);
            } else {
                const std::vector<CLigneLisible> auBudget =
                    LignesAuBudget(lignesLisibles.data() + premiere, static_cast<int>(ligne - premiere), BUDGET_LIGNES);
                gardees.insert(gardees.end(), auBudget.begin(), auBudget.end());
            }
            CCommuneLisible l;
            l.commune = i;
            l.x = p.x;
            l.y = p.y;
            l.nom = TexteCommune(c);
            l.taille = TailleNomCommune(poids);
            l.couleur = CouleurCommune(c);
            l.survol = c.m_Survol;
            l.marque = c.m_Marque;
            // La commune de l'événement affiché est étiquetée d'abord.
            l.priorite = poids + (c.m_Marque ? (1 << 24) : 0);
            l.premiereLigne = static_cast<int>(premiereGardee);
            l.nbLignes = static_cast<int>(gardees.size() - premiereGardee);
            communes.push_back(std::move(l));
        }
        DessinerCommunesLisibles(surface, communes, gardees, [this](double x, double y) { return SurTerre(x, y); });
    }

    // Le pixel est-il dans un département ? Les boîtes des contours sont
    // calculées au premier appel du dessin.
    bool SurTerre(double px, double py)
    {
        if (!(s.m_zoom > 0)) return true;
        if (boitesContours.empty()) {
            boitesContours.resize(97);
            for (int n = 0; n <= 96; ++n) {
                const CContour& contour = s.m_contours[n];
                const int nb = std::clamp(contour.m_NbPoints, 0, NB_POINTS_CONTOUR_MAX);
                CBoiteContour& b = boitesContours[n];
                b.nb = nb;
                if (nb > 0) BoiteContour(contour, nb, b.xmin, b.xmax, b.ymin, b.ymax);
            }
        }
        const double x = px / s.m_zoom + s.m_decalageX, y = py / s.m_zoom + s.m_decalageY;
        for (int n = 0; n <= 96; ++n) {
            const CBoiteContour& b = boitesContours[n];
            if (b.nb < 3 || x < b.xmin || x > b.xmax || y < b.ymin || y > b.ymax) continue;
            if (PointDansContour(s.m_contours[n].m_Points, b.nb, x, y)) return true;
        }
        return false;
    }

    static Couleur CouleurCommune(const CCommune& c)
    {
        return c.m_Survol   ? COULEUR_SURVOL
               : c.m_Marque ? COULEUR_ROUGE
               : c.m_Replie ? COULEUR_REPLIE
                            : COULEUR_COMMUNE;
    }

    // Image de repère sur les communes marquées, puis la marque s'efface. Une
    // commune marquée est toujours comptée, donc dans la liste des communes
    // dessinées.
    void Reperes()
    {
        for (const int i : s.m_communesSurCarte) {
            CCommune& c = s.m_villes.m_Communes[i];
            if (!c.m_Marque) continue;
            c.m_Marque = false;
            const PointEcran p = PointDe(s, c);
            evenementAffiche.push_back({p.x, p.y});
            const int x = Tronquer(p.x - DECALAGE_REPERE);
            const int y = Tronquer(p.y - DECALAGE_REPERE);
            if (x >= surface.Largeur() || y >= surface.Hauteur() || x + MARGE_REPERE < 0 || y + MARGE_REPERE < 0)
                continue;
            surface.Repere(x, y);
        }
    }
};

}  // namespace

int DessinerCarte(CSessionKavrel& session, SurfaceDessin& surface, const COptionsCarte& options)
{
    return CDessinCarte(session, surface, options).Dessiner();
}

std::string TexteCommune(const CCommune& c)
{
    char comptes[80];
    std::snprintf(comptes, sizeof comptes, "[%i](%i-%i-%i)", c.m_CodeInsee / 1000, c.m_CompteUnions,
                  c.m_CompteEnfants, c.m_CompteIsoles);
    return c.m_Nom + comptes;
}

int TailleNomCommune(int poids)
{
    const float taille = 8.0f * std::sqrt(static_cast<float>(poids) / 10.0f);
    return std::max(8, static_cast<int>(taille));
}

namespace {

// Surface d'un pixel qui ne dessine rien : la liste d'une commune.
class SurfacePoint : public SurfaceDessin {
public:
    void Effacer() override {}
    void Polygone(const PointCarte*, int, double, int, int, Couleur) override {}
    void Texte(const std::string&, int, int, Couleur, int) override {}
    void Ligne(int, int, int, int, Couleur, int) override {}
    void Repere(int, int) override {}
    int Largeur() const override { return 1; }
    int Hauteur() const override { return 1; }
};

}  // namespace

std::vector<CLigneLisible> ListeDeLaCommune(CSessionKavrel& s, int commune)
{
    std::vector<CLigneLisible> liste;
    if (commune < 0 || commune >= std::clamp(s.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX)) return liste;
    CCommune& c = s.m_villes.m_Communes[commune];
    // La commune au pixel (0, 0) d'une surface d'un pixel : seules ses
    // étiquettes sont gardées ; dépliée et survolée, elles y sont toutes.
    const double zoom = s.m_zoom, dx = s.m_decalageX, dy = s.m_decalageY;
    const bool replie = c.m_Replie, survol = c.m_Survol;
    s.m_decalageX = c.m_X - 60;
    s.m_decalageY = 2700 - c.m_Y;
    c.m_Replie = false;
    c.m_Survol = true;
    // Les marques de l'événement affiché restent : DessinerCarte les efface
    // des communes seulement.
    std::vector<CLigneLisible> toutes;
    COptionsCarte options;
    options.familles = options.enfants = options.isoles = options.lisible = true;
    options.lignesRecueillies = &toutes;
    SurfacePoint surface;
    DessinerCarte(s, surface, options);
    s.m_zoom = zoom;
    s.m_decalageX = dx;
    s.m_decalageY = dy;
    c.m_Replie = replie;
    c.m_Survol = survol;
    for (CLigneLisible& l : toutes)
        if (l.commune == commune) liste.push_back(std::move(l));
    return liste;
}

int IndiceCommuneSurvolee(const CSessionKavrel& s)
{
    const int n = std::clamp(s.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
    for (const int i : s.m_communesSurCarte)
        if (i >= 0 && i < n && s.m_villes.m_Communes[i].m_Survol) return i;
    return -1;
}

bool SurvolerCarte(CSessionKavrel& session, int x, int y)
{
    const int n = std::clamp(session.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
    for (const int i : session.m_communesSurCarte) {
        if (i < 0 || i >= n) continue;
        CCommune& c = session.m_villes.m_Communes[i];
        if (c.m_NbLignes <= 0) continue;
        const PointEcran p = PointDe(session, c);
        const double d2 = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
        if (i == session.m_communeRepliee) {
            // Repliée sous le pointeur : pas de survol avant qu'il la quitte.
            if (d2 > RAYON_SURVOL_CARRE) session.m_communeRepliee = -1;
            continue;
        }
        if (d2 > RAYON_SURVOL_CARRE && c.m_Survol) {
            c.m_Survol = false;
            return true;
        }
        if (d2 <= RAYON_SURVOL_CARRE && !c.m_Survol) {
            c.m_Survol = true;
            return true;
        }
    }
    return false;
}

void CommencerGlisser(CSessionKavrel& session, int x, int y)
{
    session.m_sourisDebutX = x;
    session.m_sourisDebutY = y;
    session.m_decalageDebutX = session.m_decalageX;
    session.m_decalageDebutY = session.m_decalageY;
    session.m_glisser = true;
}

namespace {

// Le décalage suit le pointeur depuis le début du glisser, sans quitter sa plage.
void Deplacer(CSessionKavrel& s)
{
    const double dx = static_cast<double>(s.m_sourisX) - s.m_sourisDebutX;  // pixels
    const double dy = static_cast<double>(s.m_sourisY) - s.m_sourisDebutY;
    s.m_decalageX = BornerDecalage(s.m_decalageDebutX - dx / s.m_zoom);
    s.m_decalageY = BornerDecalage(s.m_decalageDebutY - dy / s.m_zoom);
}

}  // namespace

bool TerminerGlisser(CSessionKavrel& session, int x, int y)
{
    session.m_sourisX = x;
    session.m_sourisY = y;
    if (!session.m_glisser) return false;
    Deplacer(session);
    session.m_glisser = false;
    return true;
}

bool GlisserCarte(CSessionKavrel& session, int x, int y, bool boutonGaucheEnfonce)
{
    if (!boutonGaucheEnfonce) return false;
    session.m_sourisX = x;
    session.m_sourisY = y;
    if (!session.m_glisser) return false;
    Deplacer(session);
    return true;
}

void ZoomerCarte(CSessionKavrel& session, int x, int y, int rotation)
{
    // Le point de la carte sous le pointeur, x / zoom + décalage, reste le même.
    // Aux bornes du zoom, le cran ne va que jusqu'à la borne.
    BornerVue(session);
    const double z = BornerZoom((rotation > 0 ? 1.2 : 1 / 1.2) * session.m_zoom);
    const double f = z / session.m_zoom;
    session.m_decalageX = BornerDecalage(session.m_decalageX + (f - 1) * x / z);
    session.m_decalageY = BornerDecalage(session.m_decalageY + (f - 1) * y / z);
    session.m_zoom = z;
}

bool ReplierCommuneSurvolee(CSessionKavrel& session)
{
    const int n = std::clamp(session.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
    // La commune qu'on vient de replier, toujours sous le pointeur : un
    // second geste la déplie et la montre survolée.
    if (session.m_communeRepliee >= 0 && session.m_communeRepliee < n) {
        CCommune& c = session.m_villes.m_Communes[session.m_communeRepliee];
        c.m_Replie = false;
        c.m_Survol = true;
        session.m_communeRepliee = -1;
        return true;
    }
    for (int i = 0; i < n; ++i) {
        CCommune& c = session.m_villes.m_Communes[i];
        if (!c.m_Survol) continue;
        c.m_Replie = !c.m_Replie;
        // Le survol montre une commune repliée comme dépliée : celle qu'on
        // replie quitte le survol pour se montrer repliée tout de suite.
        if (c.m_Replie) {
            c.m_Survol = false;
            session.m_communeRepliee = i;
        }
        return true;
    }
    return false;
}

bool CommuneSurvolee(const CSessionKavrel& session)
{
    const int n = std::clamp(session.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
    if (session.m_communeRepliee >= 0 && session.m_communeRepliee < n) return true;
    for (const int i : session.m_communesSurCarte)
        if (i >= 0 && i < n && session.m_villes.m_Communes[i].m_Survol) return true;
    return false;
}

bool ToucheCarte(CSessionKavrel& session, int codeTouche)
{
    if (codeTouche == 32) return ReplierCommuneSurvolee(session);
    if (codeTouche != 105 && codeTouche != 73) return false;
    const int n = std::clamp(session.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
    for (int i = 0; i < n; ++i) session.m_villes.m_Communes[i].m_Replie = !session.m_villes.m_Communes[i].m_Replie;
    session.m_communeRepliee = -1;
    return true;
}
