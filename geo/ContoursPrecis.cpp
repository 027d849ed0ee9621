// Lecture des contours précis et comparaison aux contours entiers.
#include "geo/ContoursPrecis.h"

#include <memory>

#include "geo/Gazetteer.h"
#include "records/Tronquer.h"

namespace {

// Les fichiers kml/01.kml à kml/96.kml, comme au démarrage.
constexpr int DERNIER_CONTOUR = 96;

}  // namespace

void CContoursPrecis::Reprendre(const std::string& dossierDonnees)
{
    m_dossier = dossierDonnees;
    m_points.clear();
    m_conforme.clear();
    m_lu = dossierDonnees.empty();
}

void CContoursPrecis::Lire(int n) const
{
    m_lu = true;
    if (m_points.empty()) {
        m_points.assign(DERNIER_CONTOUR + 1, {});
        m_conforme.assign(DERNIER_CONTOUR + 1, 0);
    }
    // Un contour de travail pour la lecture : ses points entiers ne servent pas.
    const auto lecture = std::make_unique<CContour>();
    if (!lecture->Lire(n, m_dossier, &m_points[n])) m_points[n].clear();
    m_points[n].shrink_to_fit();
}

const PointPrecis* CContoursPrecis::Points(int n, const CContour& entier) const
{
    if (m_dossier.empty() || n < 1 || n > DERNIER_CONTOUR) return nullptr;
    if (m_points.empty() || m_conforme[n] == 0) {
        // Seul le fichier de ce contour est lu, la première fois qu'il sert.
        Lire(n);
        const std::vector<PointPrecis>& precis = m_points[n];
        bool conforme = !precis.empty() && static_cast<int>(precis.size()) == entier.m_NbPoints;
        for (std::size_t i = 0; conforme && i < precis.size(); ++i)
            conforme = Tronquer(precis[i].x) == entier.m_Points[i].x && Tronquer(precis[i].y) == entier.m_Points[i].y;
        m_conforme[n] = conforme ? 1 : -1;
        if (!conforme) {
            m_points[n].clear();
            m_points[n].shrink_to_fit();
        }
    }
    return m_conforme[n] > 0 ? m_points[n].data() : nullptr;
}
