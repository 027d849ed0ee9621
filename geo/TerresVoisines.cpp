// Lecture des terres autour de la France.
#include "geo/TerresVoisines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "geo/Gazetteer.h"

namespace {

// Une ligne « code;nom;X,Y X,Y … » (km entiers de Lambert II étendu) ; faux
// si elle est mal formée, si un point sort du répertoire ou s'il y en a
// moins de trois.
bool LireAnneau(const std::string& ligne, CTerre& terre, std::size_t pointsRestants)
{
    // The country code sits before the first ';' and the points after the second; the name between
    // them is not read.
    const std::size_t p1 = ligne.find(';');
    if (p1 == std::string::npos) return false;
    const std::size_t p2 = ligne.find(';', p1 + 1);
    if (p2 == std::string::npos) return false;
    const char* debut = ligne.data();
    // The whole field must parse, so "12a" is refused.
    if (std::from_chars(debut, debut + p1, terre.m_Pays).ptr != debut + p1) return false;
    const char* c = debut + p2 + 1;
    const char* fin = debut + ligne.size();
    while (fin > c && (fin[-1] == '\r' || fin[-1] == ' ')) --fin;
    // terre is reused after a refused line, so its leftover points are cleared.
    terre.m_Points.clear();
    while (c < fin) {
        int x = 0, y = 0;
        auto r = std::from_chars(c, fin, x);
        // Each point is "x,y", with points separated by one space.
        if (r.ec != std::errc() || r.ptr >= fin || *r.ptr != ',') return false;
        r = std::from_chars(r.ptr + 1, fin, y);
        if (r.ec != std::errc() || (r.ptr < fin && *r.ptr != ' ')) return false;
        if (std::abs(x) >= POSITION_CARTE_MAX || std::abs(y) >= POSITION_CARTE_MAX) return false;
        // pointsRestants is what is left of the file-wide point budget; one point beyond it
        // refuses the whole ring.
        if (terre.m_Points.size() >= pointsRestants) return false;
        // Shifts x and flips y: 100,2500 becomes (40, 200).
        terre.m_Points.push_back({x - 60, 2700 - y});
        c = r.ptr < fin ? r.ptr + 1 : fin;
    }
    if (terre.m_Points.size() < 3) return false;
    const auto [xmin, xmax] = std::minmax_element(terre.m_Points.begin(), terre.m_Points.end(),
                                                  [](const PointCarte& a, const PointCarte& b) { return a.x < b.x; });
    const auto [ymin, ymax] = std::minmax_element(terre.m_Points.begin(), terre.m_Points.end(),
                                                  [](const PointCarte& a, const PointCarte& b) { return a.y < b.y; });
    // The bounding box is taken from the shifted points.
    terre.m_Xmin = xmin->x;
    terre.m_Xmax = xmax->x;
    terre.m_Ymin = ymin->y;
    terre.m_Ymax = ymax->y;
    return true;
}

}  // namespace

void CTerresVoisines::Reprendre(const std::string& chemin)
{
    m_chemin = chemin;
    m_terres.clear();
    // An empty path counts as already read, so Terres returns an empty list without opening
    // anything.
    m_lu = chemin.empty();
}

const std::vector<CTerre>& CTerresVoisines::Terres() const
{
    if (!m_lu) {
        m_lu = true;
        const_cast<CTerresVoisines*>(this)->Lire(m_chemin);
    }
    return m_terres;
}

bool CTerresVoisines::Lire(const std::string& chemin)
{
    m_lu = true;
    m_terres.clear();
    m_ecartees = 0;
    std::ifstream f(chemin, std::ios::binary);
    // Returns false only when the file won't open; a file whose every line is refused still
    // returns true.
    if (!f) return false;
    std::string ligne;
    std::size_t points = 0;
    bool entete = true;
    CTerre terre;
    while (std::getline(f, ligne)) {
        // The first line is always skipped, whatever it holds.
        if (entete) {  // « code;nom;points »
            entete = false;
            continue;
        }
        if (ligne.empty() || ligne == "\r") continue;
        // Once NB_ANNEAUX_MAX rings are kept, each later line is counted as refused.
        if (static_cast<int>(m_terres.size()) >= NB_ANNEAUX_MAX ||
            !LireAnneau(ligne, terre, static_cast<std::size_t>(NB_POINTS_MAX) - points)) {
            ++m_ecartees;
            continue;
        }
        // Only accepted rings use up the point budget.
        points += terre.m_Points.size();
        m_terres.push_back(std::move(terre));
        terre = CTerre();
    }
    return true;
}
