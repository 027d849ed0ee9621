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

void CContoursPrecis::Lire() const
{
    m_lu = true;
    m_points.assign(DERNIER_CONTOUR + 1, {});
    m_conforme.assign(DERNIER_CONTOUR + 1, 0);
    // Un contour de travail pour la lecture : ses points entiers ne servent pas.
    const auto lecture = std::make_unique<CContour>();
    for (int n = 1; n <= DERNIER_CONTOUR; ++n) {
        if (!lecture->Lire(n, m_dossier, &m_points[n])) m_points[n].clear();
        m_points[n].shrink_to_fit();
    }
}

const PointPrecis* CContoursPrecis::Points(int n, const CContour& entier) const
{
    if (!m_lu) Lire();
    if (n < 0 || n >= static_cast<int>(m_points.size())) return nullptr;
    const std::vector<PointPrecis>& precis = m_points[n];
    if (m_conforme[n] == 0) {
        bool conforme = !precis.empty() && static_cast<int>(precis.size()) == entier.m_NbPoints;
        for (std::size_t i = 0; conforme && i < precis.size(); ++i)
            conforme = Tronquer(precis[i].x) == entier.m_Points[i].x && Tronquer(precis[i].y) == entier.m_Points[i].y;
        m_conforme[n] = conforme ? 1 : -1;
    }
    return m_conforme[n] > 0 ? precis.data() : nullptr;
}
