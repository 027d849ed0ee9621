// Redessin partiel : enregistrement d'un dessin, comparaison au précédent,
// zones à repeindre et appels rejoués.
#include "app/logic/RedessinCarte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/logic/Carte.h"
#include "ports/SurfaceDessin.h"
#include "records/Tronquer.h"

namespace {

constexpr int CASE = 8;  // côté en pixels d'une case des zones
// Au-delà de cette largeur ou de cette hauteur en pixels (une surface sans
// limite), tout est redessiné : les cases ne sont pas tenues.
constexpr int TAILLE_MAX = 1 << 15;
// Quand deux appels diffèrent, l'alignement est cherché parmi les appels
// suivants de chaque enregistrement jusqu'à cette distance (une étiquette
// insérée, ôtée ou changée ne décale que de quelques appels).
constexpr int RECHERCHE = 48;

enum class Genre : std::uint8_t {
    Effacer,
    TraitFin,
    DebutContours,
    Contour,
    Fond,  // la mer et les terres voisines, sous les contours
    ContourPrecis,  // un contour, ou le fond, de près (points non arrondis)
    FinContours,
    // Ce qui se dessine par-dessus le fond : comparé d'un dessin à l'autre.
    Texte,
    Ligne,
    Repere,
    Rectangle,
    Polygone,
    // La limite entre les étiquettes et les communes dessinées par-dessus.
    Calque,
};

// Un appel de dessin et ses arguments.
struct CAppel {
    Genre genre = Genre::Effacer;
    bool option = false;       // TraitFin : trait fin ; Rectangle : bordure
    bool boiteConnue = false;  // boite est calculée
    Couleur couleur;
    Couleur trait;  // Fond : couleur du trait
    int taille = 0;  // Texte : points ; Ligne : épaisseur ; Contour, Polygone : nombre de points
    // Texte, Repere : le point ; Ligne : les deux bouts ; Rectangle : coin,
    // largeur (x2) et hauteur (y2) ; DebutContours, Contour, Polygone :
    // l'origine (x, y).
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double echelle = 0;                     // DebutContours, Contour, Polygone
    double ox = 0, oy = 0;                  // DebutContours, ContourPrecis : l'origine non arrondie
    std::uint32_t debut = 0, longueur = 0;  // Texte : octets de m_textes ; Polygone : points de m_points
    // Contour : les points de la session, lus seulement pendant le dessin
    // qui les a enregistrés (les contours ne se comparent pas : la vue les
    // détermine).
    const PointCarte* contour = nullptr;
    BoitePixels boite;  // pixels que l'appel peut toucher
};

// Le fond d'un dessin : ce qui se trace avant tout le reste.
struct CFond {
    bool valide = false;  // le dessin commence par effacer et tracer les contours
    bool traitFin = false;
    double echelle = 0;
    double origineX = 0, origineY = 0;
    int largeur = 0, hauteur = 0;

    bool operator==(const CFond& f) const
    {
        return valide && f.valide && traitFin == f.traitFin && echelle == f.echelle && origineX == f.origineX &&
               origineY == f.origineY && largeur == f.largeur && hauteur == f.hauteur;
    }
};

// Un dessin enregistré. Les textes et les points des polygones sont rangés
// bout à bout : l'enregistrement ne fait pas d'allocation par étiquette.
struct CImage {
    std::vector<CAppel> appels;
    std::string textes;
    std::vector<PointCarte> points;
    std::vector<PointPrecis> pointsPrecis;  // ContourPrecis
    CFond fond;
    std::size_t debutDessus = 0;  // premier appel après le fond
    std::size_t debutHaut = 0;    // premier appel après la limite du calque des étiquettes
    int nbDessus = 0;             // appels qui dessinent par-dessus le fond

    void Vider()
    {
        appels.clear();
        textes.clear();
        points.clear();
        pointsPrecis.clear();
        fond = CFond();
        debutDessus = debutHaut = 0;
        nbDessus = 0;
    }

    // Le fond est reconnu quand le dessin commence par effacer, règle le
    // trait, puis trace les contours, et que rien d'autre que des appels du
    // dessus ne suit, dont une seule limite du calque des étiquettes.
    void LireFond(int largeur, int hauteur)
    {
        fond = CFond();
        std::size_t i = 0;
        if (i >= appels.size() || appels[i].genre != Genre::Effacer) return;
        ++i;
        bool traitFin = false;
        while (i < appels.size() && appels[i].genre == Genre::TraitFin) traitFin = appels[i++].option;
        if (i >= appels.size() || appels[i].genre != Genre::DebutContours) return;
        const CAppel& debut = appels[i++];
        while (i < appels.size() && (appels[i].genre == Genre::Contour || appels[i].genre == Genre::Fond ||
                                     appels[i].genre == Genre::ContourPrecis))
            ++i;
        if (i >= appels.size() || appels[i].genre != Genre::FinContours) return;
        ++i;
        std::size_t limites = 0;
        for (std::size_t k = i; k < appels.size(); ++k) {
            if (appels[k].genre < Genre::Texte) return;
            if (appels[k].genre == Genre::Calque) {
                ++limites;
                debutHaut = k + 1;
            }
        }
        if (limites != 1) return;
        fond.valide = true;
        fond.traitFin = traitFin;
        fond.echelle = debut.echelle;
        fond.origineX = debut.ox;
        fond.origineY = debut.oy;
        fond.largeur = largeur;
        fond.hauteur = hauteur;
        debutDessus = i;
    }
};

// La surface qui enregistre : chaque appel est gardé ; les questions (taille,
// mesure d'un texte) vont à la vraie surface. Les contours sont toujours
// demandés : le fond gardé, s'il sert, sera repris au moment de rejouer.
class CEnregistreur : public SurfaceDessin {
public:
    CEnregistreur(CImage& image, const SurfaceDessin& cible)
        : m_image(image), m_cible(cible), m_largeur(cible.Largeur()), m_hauteur(cible.Hauteur())
    {
        m_image.Vider();
    }

    void Effacer() override { Ajouter(Genre::Effacer); }
    void Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                  Couleur remplissage) override
    {
        CAppel& a = Ajouter(m_dansContours ? Genre::Contour : Genre::Polygone);
        a.taille = nb;
        a.echelle = echelle;
        a.x = origineX;
        a.y = origineY;
        a.couleur = remplissage;
        if (m_dansContours) {
            a.contour = points;
            return;
        }
        GarderPoints(a, points, nb);
    }
    void PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                      Couleur remplissage, Couleur trait) override
    {
        // Les points sont gardés : la mer est calculée pour ce dessin seulement.
        CAppel& a = Ajouter(Genre::Fond);
        a.taille = nb;
        a.echelle = echelle;
        a.x = origineX;
        a.y = origineY;
        a.couleur = remplissage;
        a.trait = trait;
        GarderPoints(a, points, nb);
    }
    void Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints) override
    {
        CAppel& a = Ajouter(Genre::Texte);
        a.x = x;
        a.y = y;
        a.couleur = couleur;
        a.taille = taillePoints;
        a.debut = static_cast<std::uint32_t>(m_image.textes.size());
        a.longueur = static_cast<std::uint32_t>(texte.size());
        m_image.textes += texte;
    }
    void Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) override
    {
        CAppel& a = Ajouter(Genre::Ligne);
        a.x = x1;
        a.y = y1;
        a.x2 = x2;
        a.y2 = y2;
        a.couleur = couleur;
        a.taille = epaisseur;
    }
    void Repere(int x, int y) override
    {
        CAppel& a = Ajouter(Genre::Repere);
        a.x = x;
        a.y = y;
    }
    void PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                        Couleur remplissage, Couleur trait) override
    {
        // Les points sont gardés : le fond de près est calculé pour ce dessin.
        CAppel& a = Ajouter(Genre::ContourPrecis);
        a.echelle = echelle;
        a.ox = origineX;
        a.oy = origineY;
        a.couleur = remplissage;
        a.trait = trait;
        a.debut = static_cast<std::uint32_t>(m_image.pointsPrecis.size());
        a.longueur = static_cast<std::uint32_t>(std::max(nb, 0));
        m_image.pointsPrecis.insert(m_image.pointsPrecis.end(), points, points + a.longueur);
    }
    bool DebutContours(double echelle, double origineX, double origineY) override
    {
        CAppel& a = Ajouter(Genre::DebutContours);
        a.echelle = echelle;
        a.ox = origineX;
        a.oy = origineY;
        m_dansContours = true;
        return false;
    }
    void FinContours() override
    {
        Ajouter(Genre::FinContours);
        m_dansContours = false;
    }
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }
    TailleTexte MesurerTexte(const std::string& texte, int taillePoints) const override
    {
        return m_cible.MesurerTexte(texte, taillePoints);
    }
    void TraitContoursFin(bool fin) override { Ajouter(Genre::TraitFin).option = fin; }
    void CalqueDesCommunes() override { Ajouter(Genre::Calque); }
    void Rectangle(int x, int y, int largeur, int hauteur, Couleur remplissage, bool bordure) override
    {
        CAppel& a = Ajouter(Genre::Rectangle);
        a.x = x;
        a.y = y;
        a.x2 = largeur;
        a.y2 = hauteur;
        a.couleur = remplissage;
        a.option = bordure;
    }
    BoitePixels EncreTexte(const std::string& texte, int taillePoints) const override
    {
        return m_cible.EncreTexte(texte, taillePoints);
    }
    BoitePixels EtendueRepere() const override { return m_cible.EtendueRepere(); }

private:
    // Copie les points de l'appel à la suite de ceux de l'image.
    void GarderPoints(CAppel& a, const PointCarte* points, int nb)
    {
        a.debut = static_cast<std::uint32_t>(m_image.points.size());
        a.longueur = static_cast<std::uint32_t>(std::max(nb, 0));
        m_image.points.insert(m_image.points.end(), points, points + a.longueur);
    }
    CAppel& Ajouter(Genre genre)
    {
        if (genre >= Genre::Texte && genre != Genre::Calque) ++m_image.nbDessus;
        CAppel& a = m_image.appels.emplace_back();
        a.genre = genre;
        return a;
    }

    CImage& m_image;
    const SurfaceDessin& m_cible;
    int m_largeur, m_hauteur;
    bool m_dansContours = false;
};

// Deux appels du dessus identiques : mêmes arguments, même texte, mêmes points.
bool Egaux(const CAppel& a, const CImage& ia, const CAppel& b, const CImage& ib)
{
    if (a.genre != b.genre || a.x != b.x || a.y != b.y || a.x2 != b.x2 || a.y2 != b.y2 || a.taille != b.taille ||
        !(a.couleur == b.couleur) || a.option != b.option || a.echelle != b.echelle || a.longueur != b.longueur)
        return false;
    if (a.genre == Genre::Texte)
        return std::memcmp(ia.textes.data() + a.debut, ib.textes.data() + b.debut, a.longueur) == 0;
    if (a.genre == Genre::Polygone) {
        for (std::uint32_t k = 0; k < a.longueur; ++k) {
            const PointCarte& p = ia.points[a.debut + k];
            const PointCarte& q = ib.points[b.debut + k];
            if (p.x != q.x || p.y != q.y) return false;
        }
    }
    return true;
}

// Boîte englobante de deux points, élargie de marge pixels de chaque côté.
BoitePixels BoiteDe(int x1, int y1, int x2, int y2, int marge)
{
    const int x = std::min(x1, x2) - marge, y = std::min(y1, y2) - marge;
    return {x, y, std::max(x1, x2) + marge + 1 - x, std::max(y1, y2) + marge + 1 - y};
}

// Pixels que l'appel peut toucher, demandés à la surface pour les textes et
// le repère.
BoitePixels CalculerBoite(const CAppel& a, const CImage& image, const SurfaceDessin& surface, std::string& tampon)
{
    switch (a.genre) {
    case Genre::Texte: {
        tampon.assign(image.textes.data() + a.debut, a.longueur);
        const BoitePixels e = surface.EncreTexte(tampon, a.taille);
        return {a.x + e.x, a.y + e.y, e.largeur, e.hauteur};
    }
    case Genre::Ligne:
        // Le trait déborde des bouts de la moitié de son épaisseur (bouts
        // ronds) ; un pixel de plus pour le lissage.
        return BoiteDe(a.x, a.y, a.x2, a.y2, std::max(a.taille, 1) + 2);
    case Genre::Repere: {
        const BoitePixels r = surface.EtendueRepere();
        return {a.x + r.x, a.y + r.y, r.largeur, r.hauteur};
    }
    case Genre::Rectangle:
        // La bordure d'un pixel est tracée à cheval sur le bord.
        return BoiteDe(a.x, a.y, a.x + a.x2, a.y + a.y2, 2);
    case Genre::Polygone: {
        if (a.longueur == 0) return {};
        double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
        for (std::uint32_t k = 0; k < a.longueur; ++k) {
            const PointCarte& p = image.points[a.debut + k];
            const double px = a.echelle * (p.x - a.x), py = a.echelle * (p.y - a.y);
            xmin = std::min(xmin, px);
            xmax = std::max(xmax, px);
            ymin = std::min(ymin, py);
            ymax = std::max(ymax, py);
        }
        // Le crayon d'un pixel logique est porté à l'échelle.
        const int marge = static_cast<int>(std::ceil(std::abs(a.echelle))) + 2;
        // Bornes à ±10⁹ : la marge ajoutée ensuite reste dans un int.
        const auto borne = [](double v) { return Tronquer(std::clamp(v, -1e9, 1e9)); };
        return BoiteDe(borne(std::floor(xmin)), borne(std::floor(ymin)), borne(std::ceil(xmax)),
                       borne(std::ceil(ymax)), marge);
    }
    default:
        return {};
    }
}

// Rejoue un appel du dessus sur la surface.
void RejouerDessus(const CAppel& a, const CImage& image, SurfaceDessin& surface, std::string& tampon)
{
    switch (a.genre) {
    case Genre::Texte:
        tampon.assign(image.textes.data() + a.debut, a.longueur);
        surface.Texte(tampon, a.x, a.y, a.couleur, a.taille);
        break;
    case Genre::Ligne:
        surface.Ligne(a.x, a.y, a.x2, a.y2, a.couleur, a.taille);
        break;
    case Genre::Repere:
        surface.Repere(a.x, a.y);
        break;
    case Genre::Rectangle:
        surface.Rectangle(a.x, a.y, a.x2, a.y2, a.couleur, a.option);
        break;
    case Genre::Polygone:
        surface.Polygone(image.points.data() + a.debut, static_cast<int>(a.longueur), a.echelle, a.x, a.y,
                         a.couleur);
        break;
    default:
        break;
    }
}

// Les cases de CASE pixels de côté de la surface touchées par ce qui a changé.
class CCasesChangees {
public:
    void Commencer(int largeur, int hauteur)
    {
        m_largeur = largeur;
        m_hauteur = hauteur;
        m_colonnes = std::max(0, (largeur + CASE - 1) / CASE);
        m_lignes = std::max(0, (hauteur + CASE - 1) / CASE);
        m_cases.assign(static_cast<std::size_t>(m_colonnes) * m_lignes, 0);
        m_nbMarquees = 0;
        m_c0 = m_colonnes;
        m_l0 = m_lignes;
        m_c1 = m_l1 = -1;
    }

    void Marquer(const BoitePixels& b)
    {
        int c0, l0, c1, l1;
        if (!Cases(b, c0, l0, c1, l1)) return;
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c) {
                std::uint8_t& v = m_cases[static_cast<std::size_t>(l) * m_colonnes + c];
                if (v == 0) {
                    v = 1;
                    ++m_nbMarquees;
                }
            }
        m_c0 = std::min(m_c0, c0);
        m_l0 = std::min(m_l0, l0);
        m_c1 = std::max(m_c1, c1);
        m_l1 = std::max(m_l1, l1);
    }

    bool Touche(const BoitePixels& b) const
    {
        int c0, l0, c1, l1;
        if (!Cases(b, c0, l0, c1, l1)) return false;
        c0 = std::max(c0, m_c0);
        l0 = std::max(l0, m_l0);
        c1 = std::min(c1, m_c1);
        l1 = std::min(l1, m_l1);
        for (int l = l0; l <= l1; ++l)
            for (int c = c0; c <= c1; ++c)
                if (m_cases[static_cast<std::size_t>(l) * m_colonnes + c] != 0) return true;
        return false;
    }

    int NbMarquees() const { return m_nbMarquees; }
    int NbCases() const { return m_colonnes * m_lignes; }

    // Les cases marquées en rectangles de pixels : les suites de cases d'une
    // rangée, prolongées vers le bas tant que la rangée suivante a la même.
    void Zones(std::vector<BoitePixels>& zones) const
    {
        zones.clear();
        std::vector<std::size_t> ouvertes, suivantes;  // zones prolongeables par la rangée suivante
        for (int l = 0; l < m_lignes; ++l) {
            suivantes.clear();
            std::size_t k = 0;  // les zones ouvertes sont rangées de gauche à droite
            for (int c = 0; c < m_colonnes;) {
                if (m_cases[static_cast<std::size_t>(l) * m_colonnes + c] == 0) {
                    ++c;
                    continue;
                }
                const int debut = c;
                while (c < m_colonnes && m_cases[static_cast<std::size_t>(l) * m_colonnes + c] != 0) ++c;
                const int x = debut * CASE, largeur = std::min(c * CASE, m_largeur) - x;
                const int y = l * CASE, hauteur = std::min(y + CASE, m_hauteur) - y;
                while (k < ouvertes.size() && zones[ouvertes[k]].x < x) ++k;
                if (k < ouvertes.size() && zones[ouvertes[k]].x == x && zones[ouvertes[k]].largeur == largeur) {
                    zones[ouvertes[k]].hauteur += hauteur;
                    suivantes.push_back(ouvertes[k]);
                } else {
                    zones.push_back({x, y, largeur, hauteur});
                    suivantes.push_back(zones.size() - 1);
                }
            }
            std::swap(ouvertes, suivantes);
        }
    }

private:
    // Cases couvertes par la boîte, ramenées dans la surface ; faux si aucune.
    bool Cases(const BoitePixels& b, int& c0, int& l0, int& c1, int& l1) const
    {
        if (b.Vide() || b.x >= m_largeur || b.y >= m_hauteur || b.x + b.largeur <= 0 || b.y + b.hauteur <= 0)
            return false;
        c0 = std::max(b.x, 0) / CASE;
        l0 = std::max(b.y, 0) / CASE;
        c1 = (std::min(b.x + b.largeur, m_largeur) - 1) / CASE;
        l1 = (std::min(b.y + b.hauteur, m_hauteur) - 1) / CASE;
        return true;
    }

    int m_largeur = 0, m_hauteur = 0;
    int m_colonnes = 0, m_lignes = 0;
    std::vector<std::uint8_t> m_cases;
    int m_nbMarquees = 0;
    int m_c0 = 0, m_l0 = 0, m_c1 = -1, m_l1 = -1;  // cases extrêmes marquées
};

}  // namespace

struct CRedessinCarte::CDonnees {
    CImage ancienne, nouvelle;
    bool ancienneValide = false;  // la surface porte l'image de « ancienne »
    CBilan bilan;
    CCasesChangees cases;     // tout ce qui a changé
    CCasesChangees casesBas;  // ce qui a changé sous la limite du calque des étiquettes
    std::vector<BoitePixels> zones;
    std::vector<std::size_t> aRejouerBas;  // étiquettes du nouveau dessin qui touchent une zone du calque
    std::vector<std::size_t> aRejouer;     // appels du dessus du calque qui touchent une zone
    std::string tampon;

    BoitePixels& Boite(CAppel& a, const CImage& image, const SurfaceDessin& surface)
    {
        if (!a.boiteConnue) {
            a.boite = CalculerBoite(a, image, surface, tampon);
            a.boiteConnue = true;
        }
        return a.boite;
    }

    // L'appel k de l'image n'a pas d'égal dans l'autre : ses pixels sont à
    // repeindre, dans le calque des étiquettes aussi s'il en fait partie.
    void Marquer(CImage& image, std::size_t k, const SurfaceDessin& surface)
    {
        const BoitePixels& b = Boite(image.appels[k], image, surface);
        cases.Marquer(b);
        if (k < image.debutHaut) casesBas.Marquer(b);
        ++bilan.differents;
    }

    // Apparie les appels du dessus des deux enregistrements, dans l'ordre :
    // les appels égaux gardent la boîte déjà calculée, les autres marquent
    // leurs cases. Faux si trop d'appels diffèrent pour que le redessin
    // partiel vaille la peine.
    bool Comparer(const SurfaceDessin& surface)
    {
        std::vector<CAppel>& a = ancienne.appels;
        std::vector<CAppel>& b = nouvelle.appels;
        std::size_t i = ancienne.debutDessus, j = nouvelle.debutDessus;
        const std::size_t finA = a.size(), finB = b.size();
        const int limite = std::max<int>(256, static_cast<int>((finB - j) / 4));
        while (i < finA && j < finB) {
            if (Egaux(a[i], ancienne, b[j], nouvelle)) {
                b[j].boite = a[i].boite;
                b[j].boiteConnue = a[i].boiteConnue;
                ++i;
                ++j;
                continue;
            }
            // Le plus court détour qui retrouve deux appels égaux : k appels
            // de l'ancien dessin et d - k du nouveau sont différents.
            std::size_t di = 1, dj = 1;
            bool trouve = false;
            for (int d = 1; d <= RECHERCHE && !trouve; ++d)
                for (int k = 0; k <= d; ++k) {
                    const std::size_t ii = i + k, jj = j + (d - k);
                    if (ii < finA && jj < finB && Egaux(a[ii], ancienne, b[jj], nouvelle)) {
                        di = k;
                        dj = d - k;
                        trouve = true;
                        break;
                    }
                }
            for (std::size_t k = 0; k < di; ++k) Marquer(ancienne, i + k, surface);
            for (std::size_t k = 0; k < dj; ++k) Marquer(nouvelle, j + k, surface);
            i += di;
            j += dj;
            if (bilan.differents > limite) return false;
        }
        for (; i < finA; ++i) Marquer(ancienne, i, surface);
        for (; j < finB; ++j) Marquer(nouvelle, j, surface);
        return bilan.differents <= limite && 10 * cases.NbMarquees() <= 9 * cases.NbCases();
    }

    void RejouerTout(SurfaceDessin& surface)
    {
        bool fondRepris = false;
        for (CAppel& a : nouvelle.appels) {
            switch (a.genre) {
            case Genre::Effacer:
                surface.Effacer();
                break;
            case Genre::TraitFin:
                surface.TraitContoursFin(a.option);
                break;
            case Genre::DebutContours:
                fondRepris = surface.DebutContours(a.echelle, a.ox, a.oy);
                break;
            case Genre::Contour:
                if (!fondRepris) surface.Polygone(a.contour, a.taille, a.echelle, a.x, a.y, a.couleur);
                break;
            case Genre::Fond:
                if (!fondRepris)
                    surface.PolygoneFond(nouvelle.points.data() + a.debut, static_cast<int>(a.longueur), a.echelle,
                                         a.x, a.y, a.couleur, a.trait);
                break;
            case Genre::ContourPrecis:
                if (!fondRepris)
                    surface.PolygonePrecis(nouvelle.pointsPrecis.data() + a.debut, static_cast<int>(a.longueur),
                                           a.echelle, a.ox, a.oy, a.couleur, a.trait);
                break;
            case Genre::FinContours:
                if (!fondRepris) surface.FinContours();
                fondRepris = false;
                break;
            case Genre::Calque:
                surface.GarderCalque();
                break;
            default:
                RejouerDessus(a, nouvelle, surface, tampon);
                // L'étendue d'un texte qui vient d'être dessiné ne coûte
                // presque rien à la surface : elle servira au dessin suivant.
                Boite(a, nouvelle, surface);
                ++bilan.rejoues;
                break;
            }
        }
    }

    // Repeint les zones changées ; faux si la surface ne le peut pas. Le
    // calque des étiquettes gardé est d'abord mis à jour là où des étiquettes
    // ont changé ; puis, sur la surface, il est reposé dans toutes les zones
    // et les communes qui les touchent sont redessinées par-dessus.
    bool RejouerZones(SurfaceDessin& surface)
    {
        const std::size_t limite = nouvelle.debutHaut - 1;  // l'appel qui marque la limite
        aRejouerBas.clear();
        aRejouer.clear();
        if (casesBas.NbMarquees() > 0)
            for (std::size_t k = nouvelle.debutDessus; k < limite; ++k)
                if (casesBas.Touche(Boite(nouvelle.appels[k], nouvelle, surface))) aRejouerBas.push_back(k);
        for (std::size_t k = nouvelle.debutHaut; k < nouvelle.appels.size(); ++k)
            if (cases.Touche(Boite(nouvelle.appels[k], nouvelle, surface))) aRejouer.push_back(k);
        // Presque tout à rejouer : le dessin complet, sans découpe, coûte moins.
        if (10 * (aRejouerBas.size() + aRejouer.size()) > 9 * static_cast<std::size_t>(bilan.operations))
            return false;
        const CFond& f = nouvelle.fond;
        if (casesBas.NbMarquees() > 0) {
            const std::unique_ptr<SurfaceDessin> calque = surface.OuvrirCalque();
            if (calque == nullptr) return false;
            casesBas.Zones(zones);
            if (!calque->ReprendreZones(f.echelle, f.origineX, f.origineY, f.traitFin, false, zones.data(),
                                        static_cast<int>(zones.size())))
                return false;
            for (const std::size_t k : aRejouerBas) RejouerDessus(nouvelle.appels[k], nouvelle, *calque, tampon);
            calque->FinZones();
        }
        cases.Zones(zones);
        if (!surface.ReprendreZones(f.echelle, f.origineX, f.origineY, f.traitFin, true, zones.data(),
                                    static_cast<int>(zones.size())))
            return false;
        for (const std::size_t k : aRejouer) RejouerDessus(nouvelle.appels[k], nouvelle, surface, tampon);
        surface.FinZones();
        bilan.rejoues = static_cast<int>(aRejouerBas.size() + aRejouer.size());
        bilan.zones = static_cast<int>(zones.size());
        return true;
    }
};

CRedessinCarte::CRedessinCarte() : m_d(std::make_unique<CDonnees>()) {}

CRedessinCarte::~CRedessinCarte() = default;

void CRedessinCarte::Oublier()
{
    m_d->ancienneValide = false;
}

const CRedessinCarte::CBilan& CRedessinCarte::Bilan() const
{
    return m_d->bilan;
}

int CRedessinCarte::Dessiner(CSessionKavrel& session, SurfaceDessin& surface, const COptionsCarte& options)
{
    CDonnees& d = *m_d;
    int population = 0;
    {
        CEnregistreur enregistreur(d.nouvelle, surface);
        population = DessinerCarte(session, enregistreur, options);
        d.nouvelle.LireFond(enregistreur.Largeur(), enregistreur.Hauteur());
    }
    d.bilan = CBilan();
    d.bilan.operations = d.nouvelle.nbDessus;
    bool partiel = false;
    const CFond& f = d.nouvelle.fond;
    if (d.ancienneValide && f.valide && f == d.ancienne.fond && f.largeur <= TAILLE_MAX && f.hauteur <= TAILLE_MAX) {
        d.cases.Commencer(f.largeur, f.hauteur);
        d.casesBas.Commencer(f.largeur, f.hauteur);
        if (d.Comparer(surface)) {
            // Rien n'a changé : la surface doit encore garder les images de
            // la vue (sans zone, elle ne touche à rien).
            if (d.bilan.differents == 0) {
                partiel = surface.ReprendreZones(f.echelle, f.origineX, f.origineY, f.traitFin, true, nullptr, 0);
                surface.FinZones();
            } else {
                partiel = d.RejouerZones(surface);
            }
        }
    }
    if (!partiel) {
        d.bilan.rejoues = 0;
        d.bilan.zones = 0;
        d.RejouerTout(surface);
    }
    d.bilan.partiel = partiel;
    // Les contours enregistrés désignent les points de la session : ils ne
    // servent plus après ce dessin.
    std::swap(d.ancienne, d.nouvelle);
    d.ancienneValide = true;
    return population;
}
