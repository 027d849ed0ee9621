/*
 * Clamps the map view's zoom and offsets into the ranges declared in the header, replaces NaN with
 * a fixed value, and gives range tests for rejecting an option.
 */
#include "app/logic/BornesVue.h"

#include <algorithm>

#include "app/logic/CSessionKavrel.h"

double BornerZoom(double zoom)
{
    // NaN is the only value not equal to itself. std::clamp would return NaN unchanged.
    if (!(zoom == zoom)) return ZOOM_DEPART;
    return std::clamp(zoom, ZOOM_MIN, ZOOM_MAX);
}

double BornerDecalage(double decalage)
{
    if (!(decalage == decalage)) return 0;
    return std::clamp(decalage, DECALAGE_MIN, DECALAGE_MAX);
}

bool ZoomPermis(double zoom)
{
    return zoom >= ZOOM_MIN && zoom <= ZOOM_MAX;  // faux pour NaN et les infinis
}

bool DecalagePermis(double decalage)
{
    return decalage >= DECALAGE_MIN && decalage <= DECALAGE_MAX;
}

void BornerVue(CSessionKavrel& session)
{
    session.m_zoom = BornerZoom(session.m_zoom);
    session.m_decalageX = BornerDecalage(session.m_decalageX);
    session.m_decalageY = BornerDecalage(session.m_decalageY);
}
