// Clic sur une commune (ou Entrée sur la commune survolée) : la liste de ses
// familles, enfants et personnes seules vivants à la date, et le saut aux
// événements de la personne choisie.
#include <cstdlib>

#include <wx/settings.h>

#include "app/logic/Carte.h"
#include "app/logic/Lecture.h"
#include "app/logic/Navigation.h"
#include "app/logic/TitreListeCommune.h"
#include "app/wx/DialogueCommune.h"
#include "app/wx/OrvanelMainFrame.h"
#include "app/wx/TextesFenetre.h"

void OrvanelMainFrame::PreparerListeCommune()
{
    m_minuteurClic.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_communeCliquee >= 0) MontrerListeCommune(m_communeCliquee);
        m_communeCliquee = -1;
    });
}

void OrvanelMainFrame::CliquerCarte(int x, int y)
{
    // Un clic sans glisser sur une commune ; un double-clic (qui replie la
    // commune) l'annule : la liste attend le délai du double-clic.
    const bool immobile = std::abs(x - m_sourisDebutX) <= 2 && std::abs(y - m_sourisDebutY) <= 2;
    const int commune = IndiceCommuneSurvolee(*this);
    if (!immobile || commune < 0 || m_chargementEnCours || !EstAllouee()) return;
    m_communeCliquee = commune;
    const int delai = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    m_minuteurClic.StartOnce(delai > 0 ? delai : 400);
}

void OrvanelMainFrame::AnnulerClicCarte()
{
    m_minuteurClic.Stop();
    m_communeCliquee = -1;
}

int OrvanelMainFrame::ChoisirDansLaCommune(const wxString& titre, const std::vector<CLigneLisible>& lignes)
{
    DialogueCommune dialogue(this, titre, lignes);
    if (dialogue.ShowModal() != wxID_OK) return -1;
    return dialogue.PersonneChoisie();
}

void OrvanelMainFrame::MontrerListeCommune(int commune)
{
    if (m_chargementEnCours || !EstAllouee()) return;
    const std::vector<CLigneLisible> lignes = ListeDeLaCommune(*this, commune);
    // La date comme les autres textes de la fenêtre : en toutes lettres sous
    // le catalogue français.
    const wxString titre =
        DepuisCp1252(TitreListeCommune(m_villes.m_Communes[commune], m_dateCourante, m_datesEnFrancais));
    DessinerCarte();
    const int personne = ChoisirDansLaCommune(titre, lignes);
    if (personne >= 0 && AllerALaPersonne(*this, personne)) AfficherEvenement();
}
