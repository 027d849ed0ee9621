/*
 * Reprendre drops any built contours and keeps the fill function. Construire allocates m_nombre
 * default contours, then applies the function once.
 */
#include "geo/TableContours.h"

#include <utility>

#include "geo/Gazetteer.h"

void CTableContours::Reprendre(Remplissage remplir)
{
    m_contours.reset();
    m_remplir = std::move(remplir);
}

void CTableContours::Construire() const
{
    m_contours = std::make_unique<CContour[]>(static_cast<std::size_t>(m_nombre));
    if (m_remplir) m_remplir(m_contours.get());
}
