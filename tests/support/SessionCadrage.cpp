/*
 * Sets up a CSessionKavrel with one rectangular contour and small record tables. Helpers add
 * communes and dated birth events, each with its own place, in reading order. Evenement aborts
 * rather than go past the fixed event and place capacities.
 */
#include "support/SessionCadrage.h"

#include <cstdio>
#include <cstdlib>

CSessionCadrage::CSessionCadrage(int xmin, int ymin, int xmax, int ymax)
{
    CContour& c = s.m_contours[1];
    c.m_Numero = 1;
    c.m_NbPoints = 4;
    c.m_Points[0] = {xmin, ymin};
    c.m_Points[1] = {xmax, ymin};
    c.m_Points[2] = {xmax, ymax};
    c.m_Points[3] = {xmin, ymax};
    s.m_individus = CTableEnregistrements<CIndividu>(4, 4);
    s.m_unions = CTableEnregistrements<CUnion>(4, 4);
    s.m_evenements = CTableEnregistrements<CEvenement>(NB_EVENEMENTS, NB_EVENEMENTS);
    s.m_ordreEvenements = CTableEnregistrements<CEvenement*>(NB_EVENEMENTS, NB_EVENEMENTS);
    s.m_lieux = CTableEnregistrements<CLieu>(NB_LIEUX, NB_LIEUX);
}

CCommune& CSessionCadrage::Commune(int code, double x, double y)
{
    CCommune& c = s.m_villes.m_Communes[s.m_villes.m_NbCommunes++];
    c.m_CodeInsee = code;
    c.m_Nom = "C" + std::to_string(code);
    // Map coordinates are stored with x shifted by 60 and y mirrored around 2700, so (100, 200) is
    // stored as (160, 2500).
    c.m_X = x + 60;
    c.m_Y = 2700 - y;
    return c;
}

CEvenement& CSessionCadrage::Evenement(int annee, CCommune* commune)
{
    if (s.m_NbEvenements >= NB_EVENEMENTS || s.m_NbLieux >= NB_LIEUX) {
        std::fprintf(stderr, "session de cadrage pleine\n");
        std::abort();
    }
    CEvenement& e = s.m_evenements[s.m_NbEvenements];
    e.m_Type = EVT_NAISSANCE;
    e.m_Date.m_Qualite = DATE_LE;
    // The date, minimum and maximum all hold the same instant, which makes the date exact.
    e.m_Date.m_Date = e.m_Date.m_DateMin = e.m_Date.m_DateMax = InstantDe(annee, 1, 1);
    if (commune != nullptr) {
        CLieu& l = s.m_lieux[s.m_NbLieux++];
        l.m_Commune = commune;
        e.m_Lieu = &l;
    }
    // The event takes the same index in the reading order as in the event table.
    s.m_ordreEvenements[s.m_NbEvenements++] = &e;
    return e;
}
