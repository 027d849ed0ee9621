/*
 * A wxFrame base class that builds the whole window and connects every control and menu item to a
 * protected virtual handler. A derived class overrides only the handlers it needs, because each
 * default calls Skip and lets wxWidgets go on with its default processing. Menu items are created
 * with wxID_ANY, so their generated ids are stored in fields. The constructor binds by those ids
 * and the destructor unbinds with the same values. The control pointers refer to child windows
 * that the frame owns through the wxWidgets parent-child link.
 */
#pragma once
// La fenêtre principale telle que le générateur d'interfaces la décrit : les
// menus, la barre d'état, les boutons, les champs, les réglettes, les cases et
// le panneau de la carte, leur disposition et leurs liaisons. Chaque
// gestionnaire virtuel ne fait ici que laisser passer l'événement.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

class MainFrame : public wxFrame {
private:
    // Private, unlike the ids below, so only this class's constructor and destructor use them, to
    // bind and unbind Load, Exit and About.
    int m_idLoad = wxID_ANY;
    int m_idExit = wxID_ANY;
    int m_idAbout = wxID_ANY;

protected:
    // Articles ajoutés aux menus d'origine.
    int m_idLecturePause = wxID_ANY;
    // Each id keeps wxID_ANY until the constructor reads back the id generated when the item is
    // appended.
    int m_idPremier = wxID_ANY;
    int m_idDernier = wxID_ANY;
    int m_idPrecedent = wxID_ANY;
    int m_idSuivant = wxID_ANY;
    int m_idRechercher = wxID_ANY;
    int m_idTouteLaFrance = wxID_ANY;
    int m_idCarteLisible = wxID_ANY;
    int m_idLegende = wxID_ANY;
    // Les six vitesses, dans l'ordre de VITESSES_LECTURE.
    int m_idVitesses[6] = {wxID_ANY, wxID_ANY, wxID_ANY, wxID_ANY, wxID_ANY, wxID_ANY};

protected:
    // Set once in the constructor. The windows and menus they point to belong to the frame, so a
    // derived class uses them without deleting them.
    wxStatusBar* m_statusBar;
    wxMenuBar* m_menubar;
    wxMenu* m_menuFile;
    wxMenu* m_menuHelp;
    wxMenu* m_menuRecents;    // Fichier › Fichiers récents
    wxMenu* m_menuLecture;
    wxMenu* m_menuAffichage;
    wxToggleButton* m_buttonPlay;  // Lecture et Pause : enfoncé pendant le film
    wxButton* m_buttonPause;
    wxButton* m_buttonMoins;
    wxButton* m_buttonPlus;
    wxStaticText* m_staticEvenementNo;
    wxTextCtrl* m_textNumEvent;
    wxStaticText* m_staticPopulation;
    wxTextCtrl* m_textNbIndividus;
    wxTextCtrl* m_textLieu;
    wxTextCtrl* m_textDate;
    wxTextCtrl* m_textEvenement;
    wxSlider* m_sliderJour;
    wxSlider* m_sliderMois;
    wxSlider* m_sliderAnnee;
    wxCheckBox* m_checkFamilles;
    wxCheckBox* m_checkEnfants;
    wxCheckBox* m_checkIndividusIsoles;
    wxCheckBox* m_checkNomDepartements;
    wxPanel* m_panelCarte;

    // Gestionnaires virtuels : à redéfinir dans la classe dérivée.
    virtual void OnLoad(wxCommandEvent& event) { event.Skip(); }
    virtual void OnExit(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAbout(wxCommandEvent& event) { event.Skip(); }
    // Receives the toggle event of m_buttonPlay; the button's pressed state is read from the
    // control.
    virtual void OnPlay(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPause(wxCommandEvent& event) { event.Skip(); }
    // Bound both to the "-" button and to the Previous menu item, so it handles a click and a menu
    // selection alike.
    virtual void OnPrevious(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNext(wxCommandEvent& event) { event.Skip(); }
    // Shared by the day, month and year sliders.
    virtual void OnSliderChanged(wxScrollEvent& event) { event.Skip(); }
    virtual void OnFamillesClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnEnfantsClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnIndividusIsolesClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNomDepartementsClicked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPanelChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnPanelEnterWindow(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelKeyUp(wxKeyEvent& event) { event.Skip(); }
    virtual void OnPanelLeftDClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelLeftDown(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelLeftUp(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelMotion(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelMouseWheel(wxMouseEvent& event) { event.Skip(); }
    virtual void OnPanelPaint(wxPaintEvent& event) { event.Skip(); }
    // Commandes ajoutées : fichiers récents, lecture, recherche, affichage, clavier.
    virtual void OnFichierRecent(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLecturePause(wxCommandEvent& event) { event.Skip(); }
    virtual void OnPremier(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDernier(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRechercher(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTouteLaFrance(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCarteLisible(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLegende(wxCommandEvent& event) { event.Skip(); }
    virtual void OnVitesse(wxCommandEvent& event) { event.Skip(); }
    // Bound to wxEVT_CHAR_HOOK on the frame, so it is called for keys pressed in any child
    // control.
    virtual void OnToucheFenetre(wxKeyEvent& event) { event.Skip(); }
    virtual void OnPanelKeyDown(wxKeyEvent& event) { event.Skip(); }

public:
    // With the default style wxMAXIMIZE the frame opens maximized; the 1280 by 1024 size is the
    // size requested when it is not.
    MainFrame(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxT("Kavrel"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(1280, 1024),
              long style = wxDEFAULT_FRAME_STYLE | wxMAXIMIZE | wxTAB_TRAVERSAL);
    // Undoes each binding made by the constructor.
    ~MainFrame() override;
};
