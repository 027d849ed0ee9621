#include "app/logic/TraitLisse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Une composante de 0 à 255 : c × a + d × (255 − a), ramenée sur 255, arrondie.
std::uint32_t Melange(std::uint32_t c, std::uint32_t d, std::uint32_t a)
{
    const std::uint32_t v = c * a + d * (255 - a) + 128;
    return (v + (v >> 8)) >> 8;
}

// Prolongement d'un segment à chacun de ses bouts, en pixels : assez pour
// boucher l'angle de deux segments, pas assez pour épaissir le trait d'un
// contour aux points serrés, qui change de direction à chaque pixel.
constexpr double PROLONGEMENT = 0.25;

// Le premier et le dernier indice de colonne (ou de rangée) dont le centre,
// indice + ½, tombe dans [debut − PROLONGEMENT, fin + PROLONGEMENT[, ramenés
// dans [0, taille[ ; faux si aucun.
bool Etendue(double debut, double fin, int taille, int& premier, int& dernier)
{
    const double p = std::max(std::ceil(debut - PROLONGEMENT - 0.5), 0.0);
    const double d = std::min(std::ceil(fin + PROLONGEMENT - 0.5) - 1, taille - 1.0);
    if (!(p <= d)) return false;
    premier = static_cast<int>(p);
    dernier = static_cast<int>(d);
    return true;
}

}  // namespace

bool CTraitLisse::TracerContour(const CPixels& image, const PointEcran* points, int n, Couleur couleur,
                                double decalageX, double decalageY)
{
    if (image.donnees == nullptr || image.largeur <= 0 || image.hauteur <= 0 || image.pas < image.largeur)
        return false;
    // La couverture est rangée comme les pixels : même indice pour les deux.
    const std::size_t taille = static_cast<std::size_t>(image.pas) * static_cast<std::size_t>(image.hauteur);
    // Les pixels touchés sont numérotés sur 32 bits.
    if (taille > std::numeric_limits<std::uint32_t>::max()) return false;
    if (points == nullptr || n < 2 || couleur.a == 0) return true;
    m_largeur = image.largeur;
    m_hauteur = image.hauteur;
    m_pas = image.pas;
    if (m_couverture.size() != taille) m_couverture.assign(taille, 0);
    m_touches.clear();
    for (int k = 0; k < n; ++k) {
        const PointEcran& a = points[k];
        const PointEcran& b = points[k + 1 < n ? k + 1 : 0];
        Segment(a.x + decalageX, a.y + decalageY, b.x + decalageX, b.y + decalageY);
    }
    // La couleur, posée par-dessus chaque pixel touché avec l'opacité de sa couverture.
    for (const std::uint32_t t : m_touches) {
        std::uint8_t& c = m_couverture[t];
        const std::uint32_t a = (static_cast<std::uint32_t>(c) * couleur.a + 127) / 255;
        c = 0;
        std::uint32_t& p = image.donnees[t];
        p = Melange(255, p >> 24, a) << 24 | Melange(couleur.r, (p >> 16) & 0xFF, a) << 16 |
            Melange(couleur.g, (p >> 8) & 0xFF, a) << 8 | Melange(couleur.b, p & 0xFF, a);
    }
    m_touches.clear();
    return true;
}

void CTraitLisse::Segment(double ax, double ay, double bx, double by)
{
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
    if (std::abs(bx - ax) >= std::abs(by - ay))
        Balayer<true>(ax, ay, bx - ax, by - ay);
    else
        Balayer<false>(ay, ax, by - ay, bx - ax);
}

template <bool Horizontal>
void CTraitLisse::Balayer(double ua, double va, double du, double dv)
{
    // Dans le repère du segment : u le long de l'axe principal (les colonnes
    // pour un segment plus horizontal que vertical), v en travers.
    const double pente = du != 0 ? dv / du : 0;
    // Un trait d'un pixel d'épaisseur, coupé par une colonne, y fait une
    // bande de √(1 + pente²) pixels de haut.
    const double demiBande = 0.5 * std::sqrt(1 + pente * pente);
    const double umin = std::min(ua, ua + du), umax = std::max(ua, ua + du);
    const int tailleU = Horizontal ? m_largeur : m_hauteur, tailleV = Horizontal ? m_hauteur : m_largeur;
    int premier, dernier;
    if (!Etendue(umin, umax, tailleU, premier, dernier)) return;
    const std::uint32_t pas = static_cast<std::uint32_t>(m_pas);
    // À travers une colonne, la bande monte ou descend de la pente : sa
    // couverture d'un pixel est la moyenne de quatre coupes de la colonne
    // (aux huitièmes impairs de sa largeur), comme l'aire exacte du trait.
    const double coupes[4] = {-0.375 * pente, -0.125 * pente, 0.125 * pente, 0.375 * pente};
    const double debord = demiBande + 0.375 * std::abs(pente);
    for (int u = premier; u <= dernier; ++u) {
        const double centre = va + (u + 0.5 - ua) * pente;
        const double bas = centre - debord, haut = centre + debord;
        if (!(haut > 0 && bas < tailleV)) continue;
        // Ici haut > 0 : la troncature est la partie entière.
        const int v0 = bas > 0 ? static_cast<int>(bas) : 0;
        const int v1 = static_cast<int>(std::min(haut, tailleV - 1.0));
        for (int v = v0; v <= v1; ++v) {
            // La part du pixel que la bande recouvre, sur 255.
            double c = 0;
            for (const double coupe : coupes)
                c += std::max(std::min(v + 1.0, centre + coupe + demiBande) - std::max(static_cast<double>(v), centre + coupe - demiBande), 0.0);
            const int valeur = static_cast<int>(c * (255 / 4.0) + 0.5);
            if (valeur <= 0) continue;
            const std::uint32_t t = Horizontal ? static_cast<std::uint32_t>(v) * pas + static_cast<std::uint32_t>(u)
                                               : static_cast<std::uint32_t>(u) * pas + static_cast<std::uint32_t>(v);
            std::uint8_t& actuelle = m_couverture[t];
            if (actuelle == 0) m_touches.push_back(t);
            if (valeur > actuelle) actuelle = static_cast<std::uint8_t>(std::min(valeur, 255));
        }
    }
}
