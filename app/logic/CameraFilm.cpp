// Chemin de la caméra du film : cibles par fenêtre de temps, mouvement adouci
// et borné.
#include "app/logic/CameraFilm.h"

#include <algorithm>
#include <cmath>

#include "app/logic/BornesVue.h"
#include "app/logic/CSessionKavrel.h"

namespace {

// Douceur du mouvement : lent au départ et à l'arrivée.
double Adoucir(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// La vue à la fraction f du chemin de a vers b : les bords de l'étendue
// visible vont en ligne droite (décalages et largeur en km). Un point que
// montrent les deux vues reste ainsi visible tout le long du chemin.
CVueCarte Entre(const CVueCarte& a, const CVueCarte& b, double f, int largeur, int /*hauteur*/)
{
    const double la = largeur / a.zoom, lb = largeur / b.zoom;
    const double l = la + f * (lb - la);
    return {largeur / l, a.decalageX + f * (b.decalageX - a.decalageX), a.decalageY + f * (b.decalageY - a.decalageY)};
}

// Le pas des décalages d'une vue : de loin, le km entier, qui pose les
// contours au km exactement sous les communes ; de près, où les contours
// précis se posent à l'origine exacte, le pixel : la caméra glisse sans à-coups.
double PasDecalage(double zoom)
{
    return zoom > ZOOM_CONTOURS_PRECIS ? 1 / zoom : 1.0;
}

CVueCarte Arrondie(const CVueCarte& v)
{
    const double pas = PasDecalage(v.zoom);
    return {v.zoom, BornerDecalage(std::round(v.decalageX / pas) * pas),
            BornerDecalage(std::round(v.decalageY / pas) * pas)};
}

}  // namespace

std::optional<CadrageFilm> LireCadrage(const std::string& texte)
{
    if (texte == "vue") return CadrageFilm::Vue;
    if (texte == "france") return CadrageFilm::France;
    if (texte == "famille") return CadrageFilm::Famille;
    if (texte == "suivre") return CadrageFilm::Suivre;
    return std::nullopt;
}

double SautEntreVues(const CVueCarte& a, const CVueCarte& b, int largeur, int hauteur)
{
    // Le point de l'image p (pixels) montre la carte en p / za + da ; la vue
    // suivante le dessine en zb × (p / za + da − db). L'écart est affine en
    // p : il est le plus grand sur un bord.
    const auto ecart = [&](double p, double da, double db) { return std::abs(b.zoom * (p / a.zoom + da - db) - p); };
    const double x = std::max(ecart(0, a.decalageX, b.decalageX), ecart(largeur, a.decalageX, b.decalageX));
    const double y = std::max(ecart(0, a.decalageY, b.decalageY), ecart(hauteur, a.decalageY, b.decalageY));
    return std::max(x / largeur, y / hauteur);
}

CCameraFilm::CCameraFilm(const CSessionKavrel& session, const std::vector<int>& positions, int largeur, int hauteur,
                         double vitesse, int imagesParSeconde)
    : m_largeur(std::max(1, largeur)), m_hauteur(std::max(1, hauteur))
{
    const double v = vitesse > 0 ? vitesse : 1;
    m_demiFenetre = std::max(1, static_cast<int>(std::ceil(FENETRE_CAMERA * v)));
    m_imagesMouvement = std::max(1, static_cast<int>(std::lround(DUREE_MOUVEMENT * imagesParSeconde)));
    m_france = VueFrance(session, m_largeur, m_hauteur);
    m_vue = m_france;
    m_points.reserve(positions.size());
    for (const int p : positions) {
        CPoint point;
        const CEvenement* e = p >= 0 && p < session.m_NbEvenements ? session.m_ordreEvenements[p] : nullptr;
        if (e != nullptr && e->m_Lieu != nullptr && e->m_Lieu->m_Commune != nullptr &&
            e->m_Lieu->m_Commune->m_CodeInsee != COMMUNE_INCONNUE) {
            const CCommune& c = *e->m_Lieu->m_Commune;
            if (std::abs(c.m_X) < POSITION_CARTE_MAX && std::abs(c.m_Y) < POSITION_CARTE_MAX)
                point = {XCarte(c.m_X), YCarte(c.m_Y), true};
        }
        m_points.push_back(point);
    }
}

CBoiteCarte CCameraFilm::BoiteFenetre(int k) const
{
    CBoiteCarte boite;
    const int n = static_cast<int>(m_points.size());
    const int debut = std::max(0, k - m_demiFenetre), fin = std::min(n - 1, k + m_demiFenetre);
    for (int j = debut; j <= fin; ++j)
        if (m_points[j].situe) boite.Ajouter(m_points[j].x, m_points[j].y);
    return boite;
}

CVueCarte CCameraFilm::Cible(int k) const
{
    const CBoiteCarte boite = BoiteFenetre(k);
    if (boite.vide) return m_france;
    return VueAjustee(boite, m_largeur, m_hauteur, MARGE_FAMILLE, m_france.zoom,
                      std::max(m_france.zoom, ZOOM_CAMERA_MAX));
}

bool CCameraFilm::Contient(const CVueCarte& vue, const CBoiteCarte& boite, double marge) const
{
    if (boite.vide) return true;
    const double mx = marge * m_largeur, my = marge * m_hauteur;
    return vue.PixelX(boite.xmin) >= mx && vue.PixelX(boite.xmax) <= m_largeur - mx && vue.PixelY(boite.ymin) >= my &&
           vue.PixelY(boite.ymax) <= m_hauteur - my;
}

void CCameraFilm::Commencer(int k)
{
    const CVueCarte cible = Cible(k);
    if (m_premiere) {
        // Le film s'ouvre sur la première cible.
        m_vue = cible;
        m_premiere = false;
        m_enMouvement = false;
        return;
    }
    // L'action reste dans le cadre, assez grande : la caméra ne bouge pas.
    const bool garde = Contient(m_vue, BoiteFenetre(k), MARGE_FAMILLE / 2) && m_vue.zoom >= cible.zoom / 1.6;
    const CVueCarte visee = garde ? (m_enMouvement ? m_cible : m_vue) : cible;
    if (m_enMouvement && visee == m_cible) return;  // le mouvement en cours continue
    if (!m_enMouvement && visee == m_vue) return;
    m_depart = m_vue;
    m_cible = visee;
    m_image = 0;
    m_enMouvement = true;
}

CVueCarte CCameraFilm::Image(int k)
{
    if (k != m_evenement) {
        m_evenement = k;
        Commencer(k);
    }
    if (m_enMouvement) {
        // La part du chemin restant que fait cette image, selon la courbe
        // adoucie ; bornée pour que l'image ne saute pas.
        const double fait = Adoucir(static_cast<double>(m_image) / m_imagesMouvement);
        const double suivant = Adoucir(static_cast<double>(m_image + 1) / m_imagesMouvement);
        double f = fait < 1 ? (suivant - fait) / (1 - fait) : 1;
        // Au-delà de la durée prévue (le mouvement a été bridé), la caméra
        // finit à la plus grande allure permise.
        if (m_image + 1 >= m_imagesMouvement) f = 1;
        CVueCarte v = Entre(m_vue, m_cible, f, m_largeur, m_hauteur);
        const double saut = SautEntreVues(Arrondie(m_vue), Arrondie(v), m_largeur, m_hauteur);
        // Marge pour l'arrondi des décalages (un pas de chaque côté).
        const double arrondi = 2 * std::max(v.zoom * PasDecalage(v.zoom), m_vue.zoom * PasDecalage(m_vue.zoom)) /
                               std::min(m_largeur, m_hauteur);
        if (saut > SAUT_MAX - arrondi && saut > 0) {
            // La fraction est réduite jusqu'à ce que le saut tienne.
            double bas = 0, haut = f;
            for (int i = 0; i < 30; ++i) {
                const double milieu = (bas + haut) / 2;
                const CVueCarte w = Entre(m_vue, m_cible, milieu, m_largeur, m_hauteur);
                (SautEntreVues(Arrondie(m_vue), Arrondie(w), m_largeur, m_hauteur) <= SAUT_MAX - arrondi ? bas : haut) =
                    milieu;
            }
            f = bas;
            v = Entre(m_vue, m_cible, f, m_largeur, m_hauteur);
        }
        m_vue = f >= 1 ? m_cible : v;
        ++m_image;
        if (m_vue == m_cible) m_enMouvement = false;
    }
    // L'événement montré ne sort jamais du cadre : s'il y tombait malgré
    // tout (action trop rapide), la caméra le rejoint d'un coup.
    if (k >= 0 && k < static_cast<int>(m_points.size()) && m_points[k].situe) {
        CBoiteCarte point;
        point.Ajouter(m_points[k].x, m_points[k].y);
        if (!Contient(Arrondie(m_vue), point, 0)) {
            m_vue = Cible(k);
            m_enMouvement = false;
            ++m_nbCoupes;
        }
    }
    return Arrondie(m_vue);
}
