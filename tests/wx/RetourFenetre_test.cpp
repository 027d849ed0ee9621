// Le retour de la fenêtre : pendant qu'une boîte de message attend
// l'utilisateur, la barre d'état ne montre plus le travail en cours ; le
// texte revient quand la boîte se ferme.
#include <gtest/gtest.h>

#include <functional>

#include <wx/dialog.h>
#include <wx/frame.h>

#include "app/wx/RetourFenetre.h"

namespace {

// La boîte modale ouverte, ou nulle.
wxDialog* BoiteOuverte()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d != nullptr && d->IsModal()) return d;
    return nullptr;
}

TEST(RetourFenetre, LaBarreDEtatSEffacePendantUneBoite)
{
    auto* fenetre = new wxFrame(nullptr, wxID_ANY, wxT("Kavrel"));
    fenetre->CreateStatusBar(1);
    fenetre->Show();
    RetourFenetre retour(fenetre);
    retour.Statut("Lecture du fichier gedcom en cours");

    bool boiteVue = false;
    wxString pendant = wxT("(pas lu)");
    // Quand la boîte tourne : lire la barre d'état, puis fermer la boîte.
    std::function<void()> regarder;
    regarder = [&] {
        wxDialog* boite = BoiteOuverte();
        if (boite == nullptr) {
            fenetre->CallAfter(regarder);
            return;
        }
        boiteVue = true;
        pendant = fenetre->GetStatusBar()->GetStatusText(0);
        boite->EndModal(wxID_OK);
    };
    fenetre->CallAfter(regarder);
    retour.Message("Donn\xE9" "es lues", "42 individus", IconeMessage::Aucune);

    ASSERT_TRUE(boiteVue);
    EXPECT_EQ(pendant.ToStdString(wxConvUTF8), "");
    EXPECT_EQ(fenetre->GetStatusBar()->GetStatusText(0).ToStdString(wxConvUTF8), "Lecture du fichier gedcom en cours");
    fenetre->Destroy();
    for (int i = 0; i < 5; ++i) wxYield();
}

}  // namespace
