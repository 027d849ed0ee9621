#include "app/wx/RetourFenetre.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include "app/wx/BoiteMessage.h"
#include "app/wx/MesureFenetre.h"
#include "app/wx/TextesFenetre.h"
#include "app/wx/TraductionMessages.h"

wxString DepuisCp1252(const std::string& texte)
{
    static const wxCSConv cp1252(wxFONTENCODING_CP1252);
    return wxString(texte.c_str(), cp1252, texte.size());
}

wxString TitreMontre(const wxString& titre)
{
#ifdef __WXGTK__
    // wxGTK ne pose pas le titre d'une boîte quand il vaut « Message », le
    // titre par défaut de wxMessageBox : la barre de titre restait vide. Une
    // espace insécable invisible à la fin le distingue du titre par défaut.
    if (titre == wxMessageBoxCaptionStr) return titre + wxUniChar(0x00A0);
#endif
    return titre;
}

void RetourFenetre::Statut(const std::string& texte)
{
    if (m_fenetre != nullptr && m_fenetre->GetStatusBar() != nullptr)
        m_fenetre->SetStatusText(DepuisCp1252(texte), 0);
}

void RetourFenetre::Occupe(bool occupe)
{
    // Le sablier s'empile : chaque début a sa fin.
    if (occupe)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

namespace {

// Le texte de la barre d'état s'efface le temps d'une boîte de message : il
// disait un travail en cours, et la boîte attend l'utilisateur. Il revient
// quand elle se ferme, le travail reprenant là où il en était.
class CStatutSuspendu {
public:
    explicit CStatutSuspendu(wxFrame* fenetre)
        : m_barre(fenetre != nullptr ? fenetre->GetStatusBar() : nullptr)
    {
        if (m_barre == nullptr) return;
        m_texte = m_barre->GetStatusText(0);
        m_barre->SetStatusText(wxString(), 0);
        m_barre->Update();
    }
    ~CStatutSuspendu()
    {
        if (m_barre != nullptr) m_barre->SetStatusText(m_texte, 0);
    }
    CStatutSuspendu(const CStatutSuspendu&) = delete;
    CStatutSuspendu& operator=(const CStatutSuspendu&) = delete;

private:
    wxStatusBar* m_barre;
    wxString m_texte;
};

}  // namespace

void RetourFenetre::Message(const std::string& titre, const std::string& texte, IconeMessage icone)
{
    // Le sablier et le texte d'état s'effacent pendant que la boîte attend
    // l'utilisateur.
    wxBusyCursorSuspender sansSablier;
    CStatutSuspendu sansStatut(m_fenetre);
    mesure_fenetre::Noter("boite");
    mesure_fenetre::DebutBoite();
    // Le texte du noyau dans la langue de l'utilisateur : accords, milliers,
    // et « Kavrel » pour titre des messages sous le catalogue français.
    MontrerBoiteMessage(m_fenetre, TitreMontre(TraduireTitre(DepuisCp1252(titre))),
                        TraduireMessage(DepuisCp1252(texte)), icone == IconeMessage::Information);
    mesure_fenetre::FinBoite();
}
