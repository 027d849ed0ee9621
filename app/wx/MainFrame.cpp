// La fenêtre principale : construction des contrôles, disposition et liaisons.
#include "app/wx/MainFrame.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/wx/Traduction.h"

// Builds the menus first, then the sizers and controls, then the bindings. The bindings need the
// menu ids, and those exist only once each item has been appended with wxID_ANY.
MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    // Default sizes on both sides, so the frame gets no minimum or maximum size of its own; only
    // the sizers' minimum sizes constrain it.
    this->SetSizeHints(wxDefaultSize, wxDefaultSize);
    // A fixed background colour for the frame itself; the text fields below take the system
    // button-face colour instead.
    this->SetBackgroundColour(wxColour(233, 224, 214));

    // One status field with a size grip.
    m_statusBar = this->CreateStatusBar(1, wxSTB_SIZEGRIP, wxID_ANY);
    m_menubar = new wxMenuBar(0);
    m_menuFile = new wxMenu();
    wxMenuItem* m_menuItemLoad;
    // Text after the tab is read by wxWidgets as the accelerator, and only the part before it goes
    // through Tr, so Ctrl+O stays the same in every language.
    m_menuItemLoad = new wxMenuItem(m_menuFile, wxID_ANY, Tr("Load") + wxT("\tCtrl+O"), wxEmptyString, wxITEM_NORMAL);
    m_menuFile->Append(m_menuItemLoad);

    // Created empty. Its items are expected to use ids wxID_FILE1 to wxID_FILE9, the range bound
    // to OnFichierRecent near the end of the constructor.
    m_menuRecents = new wxMenu();
    m_menuFile->AppendSubMenu(m_menuRecents, Tr("Fichiers &récents"));
    m_menuFile->AppendSeparator();

    wxMenuItem* m_menuItemExit;
    m_menuItemExit = new wxMenuItem(m_menuFile, wxID_ANY, Tr("Exit") + wxT("\tCtrl+Q"), wxEmptyString, wxITEM_NORMAL);
    m_menuFile->Append(m_menuItemExit);

    m_menubar->Append(m_menuFile, Tr("File"));

    // Lecture : les touches seules (P, flèches, début, fin) ne sont pas des
    // raccourcis de menu, qui les prendraient aux champs et aux réglettes ;
    // la fenêtre les lit elle-même et le menu les rappelle.
    m_menuLecture = new wxMenu();
    // Append with wxID_ANY makes wxWidgets generate an id, which is read back and kept for the
    // Bind calls below. The key is shown in parentheses rather than after a tab, so no accelerator
    // is built from it.
    m_idLecturePause = m_menuLecture->Append(wxID_ANY, Tr("Lecture / &pause (P)"))->GetId();
    m_idPrecedent = m_menuLecture->Append(wxID_ANY, Tr("Événement &précédent (←)"))->GetId();
    m_idSuivant = m_menuLecture->Append(wxID_ANY, Tr("Événement &suivant (→)"))->GetId();
    m_idPremier = m_menuLecture->Append(wxID_ANY, Tr("P&remier événement (Début)"))->GetId();
    m_idDernier = m_menuLecture->Append(wxID_ANY, Tr("&Dernier événement (Fin)"))->GetId();
    m_menuLecture->AppendSeparator();
    // Unlike the five items above, this one has a real Ctrl+F accelerator after the tab.
    m_idRechercher = m_menuLecture->Append(wxID_ANY, Tr("Rechercher une &personne…") + wxT("\tCtrl+F"))->GetId();
    m_menubar->Append(m_menuLecture, Tr("&Lecture"));

    m_menuAffichage = new wxMenu();
    // Ctrl+0 accelerator, after the tab like Ctrl+F.
    m_idTouteLaFrance = m_menuAffichage->Append(wxID_ANY, Tr("&Toute la France") + wxT("\tCtrl+0"))->GetId();
    m_menuAffichage->AppendSeparator();
    // Check items toggle their own checked state when chosen; OnCarteLisible and OnLegende are
    // bound to these ids.
    m_idCarteLisible = m_menuAffichage->AppendCheckItem(wxID_ANY, Tr("Carte &lisible"))->GetId();
    m_idLegende = m_menuAffichage->AppendCheckItem(wxID_ANY, Tr("Lé&gende"))->GetId();
    wxMenu* menuVitesse = new wxMenu();
    // Index k of this table matches m_idVitesses[k], so the label order is the order in which the
    // speed ids are stored.
    const char* const vitesses[6] = {"0,25 événement par seconde", "0,5 événement par seconde",
                                     "1 événement par seconde",    "2 événements par seconde",
                                     "4 événements par seconde",   "8 événements par seconde"};
    // Consecutive radio items in one menu form a single group, so exactly one of the six speeds
    // shows as checked at a time.
    for (int k = 0; k < 6; ++k) m_idVitesses[k] = menuVitesse->AppendRadioItem(wxID_ANY, Tr(vitesses[k]))->GetId();
    m_menuAffichage->AppendSubMenu(menuVitesse, Tr("&Vitesse"));
    m_menubar->Append(m_menuAffichage, Tr("&Affichage"));

    m_menuHelp = new wxMenu();
    wxMenuItem* m_menuItemAbout;
    m_menuItemAbout = new wxMenuItem(m_menuHelp, wxID_ANY, Tr("About"), wxEmptyString, wxITEM_NORMAL);
    m_menuHelp->Append(m_menuItemAbout);

    m_menubar->Append(m_menuHelp, Tr("Help"));

    // From here the frame owns the menu bar and, through it, every menu created above.
    this->SetMenuBar(m_menubar);

    // These three items were built directly as wxMenuItem with wxID_ANY, so their ids are read
    // from the objects after creation.
    m_idLoad = m_menuItemLoad->GetId();
    m_idExit = m_menuItemExit->GetId();
    m_idAbout = m_menuItemAbout->GetId();

    wxBoxSizer* bSizer1;
    // The outer vertical sizer holds only bSizer2, with proportion 1 and wxEXPAND, so bSizer2
    // fills the whole client area.
    bSizer1 = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* bSizer2;
    bSizer2 = new wxBoxSizer(wxVERTICAL);

    // A minimum height of 100 pixels for the whole column of controls and map.
    bSizer2->SetMinSize(wxSize(-1, 100));
    wxGridSizer* gSizer1;
    // Zero rows means as many rows as needed for 8 columns; only fgSizer1 is added to it.
    gSizer1 = new wxGridSizer(0, 8, 0, 0);

    gSizer1->SetMinSize(wxSize(-1, 30));
    wxFlexGridSizer* fgSizer1;
    // Eight columns for exactly eight controls (Play, Pause, -, +, label, number, label,
    // population), so they sit on a single row.
    fgSizer1 = new wxFlexGridSizer(0, 8, 0, 0);
    fgSizer1->SetFlexibleDirection(wxBOTH);
    fgSizer1->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    // A toggle button stays pressed after a click and emits wxEVT_TOGGLEBUTTON, not a plain button
    // event.
    m_buttonPlay = new wxToggleButton(this, wxID_ANY, Tr("Play"), wxDefaultPosition, wxDefaultSize, 0);
    fgSizer1->Add(m_buttonPlay, 0, wxALL, 5);

    m_buttonPause = new wxButton(this, wxID_ANY, Tr("Pause"), wxDefaultPosition, wxDefaultSize, 0);
    fgSizer1->Add(m_buttonPause, 0, wxALL, 5);

    // wxBU_EXACTFIT combined with a minimum and maximum width of 20 keeps the button 20 pixels
    // wide, with the height left to the default (-1).
    m_buttonMoins = new wxButton(this, wxID_ANY, wxT("-"), wxDefaultPosition, wxSize(20, -1), wxBU_EXACTFIT);
    m_buttonMoins->SetMinSize(wxSize(20, -1));
    m_buttonMoins->SetMaxSize(wxSize(20, -1));

    fgSizer1->Add(m_buttonMoins, 1, wxALL, 5);

    m_buttonPlus = new wxButton(this, wxID_ANY, wxT("+"), wxDefaultPosition, wxSize(20, -1), wxBU_EXACTFIT);
    m_buttonPlus->SetMinSize(wxSize(20, -1));
    m_buttonPlus->SetMaxSize(wxSize(20, -1));

    fgSizer1->Add(m_buttonPlus, 1, wxALL, 5);

    // Wrap(-1) turns off wrapping. The labels get a 10-pixel border and the other controls of this
    // row 5, which sets the labels apart from the fields.
    m_staticEvenementNo = new wxStaticText(this, wxID_ANY, Tr("Evenement No"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticEvenementNo->Wrap(-1);
    fgSizer1->Add(m_staticEvenementNo, 0, wxALL, 10);

    // The initial text is replaced once data is shown. The minimum width of 60 keeps room for a
    // number, and the height stays default.
    m_textNumEvent = new wxTextCtrl(this, wxID_ANY, wxT("NumEvent"), wxDefaultPosition, wxDefaultSize, 0);
    m_textNumEvent->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_textNumEvent->SetMinSize(wxSize(60, -1));

    fgSizer1->Add(m_textNumEvent, 0, wxALL, 5);

    m_staticPopulation = new wxStaticText(this, wxID_ANY, Tr("Population"), wxDefaultPosition, wxDefaultSize, 0);
    m_staticPopulation->Wrap(-1);
    fgSizer1->Add(m_staticPopulation, 0, wxALL, 10);

    m_textNbIndividus = new wxTextCtrl(this, wxID_ANY, wxT("NbIndividus"), wxDefaultPosition, wxDefaultSize, 0);
    m_textNbIndividus->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_textNbIndividus->SetMinSize(wxSize(60, -1));

    fgSizer1->Add(m_textNbIndividus, 0, wxALL, 5);

    gSizer1->Add(fgSizer1, 1, wxEXPAND, 5);

    bSizer2->Add(gSizer1, 0, 0, 5);

    wxFlexGridSizer* fgSizer2;
    // Three columns for the three fields added below: place, date, description, on one row.
    fgSizer2 = new wxFlexGridSizer(0, 3, 0, 0);
    fgSizer2->SetFlexibleDirection(wxBOTH);
    fgSizer2->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    fgSizer2->SetMinSize(wxSize(-1, 30));
    // FromUTF8 decodes the literal's bytes as UTF-8, which the accented letter of the sample place
    // needs; a wxT literal would not do this.
    m_textLieu = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8("Quimper, 29232, Finistère, Bretagne, France"),
                                wxDefaultPosition, wxDefaultSize, 0);
    m_textLieu->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Largeurs minimales du lieu et de la description : avec la date, la
    // ligne tient dans une fenêtre de 800 pixels ; elles s'élargissent avec elle.
    m_textLieu->SetMinSize(wxSize(200, -1));

    fgSizer2->Add(m_textLieu, 0, wxALL | wxEXPAND, 5);

    // The date keeps a fixed width of 65 pixels: column 1 is not growable, so only the place and
    // the description take the extra width.
    m_textDate = new wxTextCtrl(this, wxID_ANY, wxT("01/01/1850"), wxDefaultPosition, wxSize(65, -1), 0);
    m_textDate->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    fgSizer2->Add(m_textDate, 0, wxALL, 5);

    m_textEvenement =
        new wxTextCtrl(this, wxID_ANY, wxT("Naissance de Pierre MARTIN"), wxDefaultPosition, wxDefaultSize, 0);
    m_textEvenement->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_textEvenement->SetMinSize(wxSize(240, -1));

    fgSizer2->Add(m_textEvenement, 0, wxALL | wxEXPAND, 5);
    // Le lieu et la description se partagent la largeur libre, un tiers et
    // deux tiers : les longues unions se lisent en entier.
    fgSizer2->AddGrowableCol(0, 1);
    // For example, with 300 spare pixels, column 0 gets 100 and column 2 gets 200.
    fgSizer2->AddGrowableCol(2, 2);

    // wxEXPAND gives this row the full width; without it the growable columns would have no spare
    // width to share.
    bSizer2->Add(fgSizer2, 0, wxEXPAND, 5);

    // Les trois réglettes sur une ligne qui prend toute la largeur : chacune
    // s'allonge selon le nombre de ses valeurs, jusqu'à sa longueur utile
    // (ControlesFenetre), et la ligne tient dans une fenêtre de 800 pixels.
    wxBoxSizer* bSizerReglettes;
    // Horizontal box for the day, month and year sliders, side by side.
    bSizerReglettes = new wxBoxSizer(wxHORIZONTAL);

    bSizerReglettes->SetMinSize(wxSize(-1, 50));
    // The arguments are value, minimum and maximum: day 1 to 31 here, month 1 to 12 and year 1500
    // to 2020 below. wxSL_LABELS shows the value and the bounds.
    m_sliderJour = new wxSlider(this, wxID_ANY, 1, 1, 31, wxDefaultPosition, wxDefaultSize,
                                wxSL_HORIZONTAL | wxSL_LABELS);
    // Minimum widths 200 + 100 + 380 plus a 5-pixel border on each side of three sliders (30) give
    // 710 pixels.
    m_sliderJour->SetMinSize(wxSize(200, -1));

    // Proportion 1 on each slider splits any width beyond the minimums equally among the three.
    bSizerReglettes->Add(m_sliderJour, 1, wxALL, 5);

    m_sliderMois = new wxSlider(this, wxID_ANY, 1, 1, 12, wxDefaultPosition, wxDefaultSize,
                                wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderMois->SetMinSize(wxSize(100, -1));

    bSizerReglettes->Add(m_sliderMois, 1, wxALL, 5);

    m_sliderAnnee = new wxSlider(this, wxID_ANY, 1500, 1500, 2020, wxDefaultPosition, wxDefaultSize,
                                 wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderAnnee->SetMinSize(wxSize(380, -1));

    // The year slider has the widest minimum, as it covers 521 values against 31 and 12.
    bSizerReglettes->Add(m_sliderAnnee, 1, wxALL, 5);

    bSizer2->Add(bSizerReglettes, 0, wxEXPAND, 5);

    wxBoxSizer* bSizer3;
    bSizer3 = new wxBoxSizer(wxVERTICAL);

    bSizer3->SetMinSize(wxSize(-1, 20));
    // Chaque case à sa largeur, espacées : quatre colonnes égales à la plus
    // longue (« Noms des départements ») ne tenaient pas dans 800 pixels.
    wxFlexGridSizer* gSizer2;
    // Four columns for the four check boxes (one row), with a 20-pixel gap between columns; each
    // column is only as wide as its own box.
    gSizer2 = new wxFlexGridSizer(0, 4, 0, 20);

    m_checkFamilles = new wxCheckBox(this, wxID_ANY, Tr("Familles"), wxDefaultPosition, wxDefaultSize, 0);
    gSizer2->Add(m_checkFamilles, 0, wxALL, 5);

    m_checkEnfants = new wxCheckBox(this, wxID_ANY, Tr("Enfants"), wxDefaultPosition, wxDefaultSize, 0);
    gSizer2->Add(m_checkEnfants, 0, wxALL, 5);

    m_checkIndividusIsoles =
        new wxCheckBox(this, wxID_ANY, Tr("Individus isoles"), wxDefaultPosition, wxDefaultSize, 0);
    gSizer2->Add(m_checkIndividusIsoles, 0, wxALL, 5);

    m_checkNomDepartements =
        new wxCheckBox(this, wxID_ANY, Tr("Nom des departements"), wxDefaultPosition, wxDefaultSize, 0);
    gSizer2->Add(m_checkNomDepartements, 0, wxALL, 5);

    bSizer3->Add(gSizer2, 1, 0, 5);

    bSizer2->Add(bSizer3, 0, wxEXPAND, 5);

    // The map panel receives its own mouse, key and paint events, bound to it directly further
    // down.
    m_panelCarte = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_panelCarte->SetMinSize(wxSize(-1, 500));

    // The only child of bSizer2 with a non-zero proportion, so all spare height goes to the map,
    // above its 500-pixel minimum.
    bSizer2->Add(m_panelCarte, 1, wxEXPAND | wxALL, 5);

    bSizer1->Add(bSizer2, 1, wxEXPAND, 5);

    // The frame takes ownership of the sizer tree; Layout then applies the minimum sizes and
    // proportions set above.
    this->SetSizer(bSizer1);
    this->Layout();

    this->Centre(wxBOTH);

    // Liaisons
    this->Bind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnLoad, this, m_idLoad);
    // Binding with an id restricts each handler to events from that menu item. Menu events reach
    // the frame, so they are bound on the frame.
    this->Bind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnExit, this, m_idExit);
    this->Bind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnAbout, this, m_idAbout);
    // Button events are bound on each control itself, so only that control's clicks reach the
    // handler.
    m_buttonPlay->Bind(wxEVT_TOGGLEBUTTON, &MainFrame::OnPlay, this);
    m_buttonPause->Bind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnPause, this);
    m_buttonMoins->Bind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnPrevious, this);
    m_buttonPlus->Bind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnNext, this);
    // All three sliders share one handler. wxEVT_SCROLL_CHANGED comes when a change is finished,
    // not at every step of a drag.
    m_sliderJour->Bind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_sliderMois->Bind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_sliderAnnee->Bind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_checkFamilles->Bind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnFamillesClicked, this);
    m_checkEnfants->Bind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnEnfantsClicked, this);
    m_checkIndividusIsoles->Bind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnIndividusIsolesClicked, this);
    m_checkNomDepartements->Bind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnNomDepartementsClicked, this);
    // Mouse, key and paint events are not command events and do not climb to the frame, so they
    // have to be bound on the panel itself.
    m_panelCarte->Bind(wxEVT_CHAR, &MainFrame::OnPanelChar, this);
    m_panelCarte->Bind(wxEVT_ENTER_WINDOW, &MainFrame::OnPanelEnterWindow, this);
    m_panelCarte->Bind(wxEVT_KEY_UP, &MainFrame::OnPanelKeyUp, this);
    m_panelCarte->Bind(wxEVT_LEFT_DCLICK, &MainFrame::OnPanelLeftDClick, this);
    m_panelCarte->Bind(wxEVT_LEFT_DOWN, &MainFrame::OnPanelLeftDown, this);
    m_panelCarte->Bind(wxEVT_LEFT_UP, &MainFrame::OnPanelLeftUp, this);
    m_panelCarte->Bind(wxEVT_MOTION, &MainFrame::OnPanelMotion, this);
    m_panelCarte->Bind(wxEVT_MOUSEWHEEL, &MainFrame::OnPanelMouseWheel, this);
    m_panelCarte->Bind(wxEVT_PAINT, &MainFrame::OnPanelPaint, this);
    // One binding covers the whole range wxID_FILE1 to wxID_FILE9; the handler tells the entries
    // apart by the event id.
    this->Bind(wxEVT_MENU, &MainFrame::OnFichierRecent, this, wxID_FILE1, wxID_FILE9);
    this->Bind(wxEVT_MENU, &MainFrame::OnLecturePause, this, m_idLecturePause);
    this->Bind(wxEVT_MENU, &MainFrame::OnPrevious, this, m_idPrecedent);
    this->Bind(wxEVT_MENU, &MainFrame::OnNext, this, m_idSuivant);
    this->Bind(wxEVT_MENU, &MainFrame::OnPremier, this, m_idPremier);
    this->Bind(wxEVT_MENU, &MainFrame::OnDernier, this, m_idDernier);
    this->Bind(wxEVT_MENU, &MainFrame::OnRechercher, this, m_idRechercher);
    this->Bind(wxEVT_MENU, &MainFrame::OnTouteLaFrance, this, m_idTouteLaFrance);
    this->Bind(wxEVT_MENU, &MainFrame::OnCarteLisible, this, m_idCarteLisible);
    this->Bind(wxEVT_MENU, &MainFrame::OnLegende, this, m_idLegende);
    // The six speeds share OnVitesse, which must compare the event id with m_idVitesses to find
    // the chosen speed.
    for (const int id : m_idVitesses) this->Bind(wxEVT_MENU, &MainFrame::OnVitesse, this, id);
    // wxEVT_CHAR_HOOK on the frame sees a key before the focused child does. If the handler calls
    // Skip, the key goes on to that control.
    this->Bind(wxEVT_CHAR_HOOK, &MainFrame::OnToucheFenetre, this);
    m_panelCarte->Bind(wxEVT_KEY_DOWN, &MainFrame::OnPanelKeyDown, this);
}

// Each Unbind repeats the event type, handler, object and id of its Bind; the connection is found
// only when all of them match.
MainFrame::~MainFrame()
{
    // Déliaisons
    this->Unbind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnLoad, this, m_idLoad);
    this->Unbind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnExit, this, m_idExit);
    this->Unbind(wxEVT_COMMAND_MENU_SELECTED, &MainFrame::OnAbout, this, m_idAbout);
    m_buttonPlay->Unbind(wxEVT_TOGGLEBUTTON, &MainFrame::OnPlay, this);
    m_buttonPause->Unbind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnPause, this);
    m_buttonMoins->Unbind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnPrevious, this);
    m_buttonPlus->Unbind(wxEVT_COMMAND_BUTTON_CLICKED, &MainFrame::OnNext, this);
    m_sliderJour->Unbind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_sliderMois->Unbind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_sliderAnnee->Unbind(wxEVT_SCROLL_CHANGED, &MainFrame::OnSliderChanged, this);
    m_checkFamilles->Unbind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnFamillesClicked, this);
    m_checkEnfants->Unbind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnEnfantsClicked, this);
    m_checkIndividusIsoles->Unbind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnIndividusIsolesClicked, this);
    m_checkNomDepartements->Unbind(wxEVT_COMMAND_CHECKBOX_CLICKED, &MainFrame::OnNomDepartementsClicked, this);
    m_panelCarte->Unbind(wxEVT_CHAR, &MainFrame::OnPanelChar, this);
    m_panelCarte->Unbind(wxEVT_ENTER_WINDOW, &MainFrame::OnPanelEnterWindow, this);
    m_panelCarte->Unbind(wxEVT_KEY_UP, &MainFrame::OnPanelKeyUp, this);
    m_panelCarte->Unbind(wxEVT_LEFT_DCLICK, &MainFrame::OnPanelLeftDClick, this);
    m_panelCarte->Unbind(wxEVT_LEFT_DOWN, &MainFrame::OnPanelLeftDown, this);
    m_panelCarte->Unbind(wxEVT_LEFT_UP, &MainFrame::OnPanelLeftUp, this);
    m_panelCarte->Unbind(wxEVT_MOTION, &MainFrame::OnPanelMotion, this);
    m_panelCarte->Unbind(wxEVT_MOUSEWHEEL, &MainFrame::OnPanelMouseWheel, this);
    m_panelCarte->Unbind(wxEVT_PAINT, &MainFrame::OnPanelPaint, this);
    // The same bounds as the Bind, so the range binding is removed as one unit.
    this->Unbind(wxEVT_MENU, &MainFrame::OnFichierRecent, this, wxID_FILE1, wxID_FILE9);
    this->Unbind(wxEVT_MENU, &MainFrame::OnLecturePause, this, m_idLecturePause);
    this->Unbind(wxEVT_MENU, &MainFrame::OnPrevious, this, m_idPrecedent);
    this->Unbind(wxEVT_MENU, &MainFrame::OnNext, this, m_idSuivant);
    this->Unbind(wxEVT_MENU, &MainFrame::OnPremier, this, m_idPremier);
    this->Unbind(wxEVT_MENU, &MainFrame::OnDernier, this, m_idDernier);
    this->Unbind(wxEVT_MENU, &MainFrame::OnRechercher, this, m_idRechercher);
    this->Unbind(wxEVT_MENU, &MainFrame::OnTouteLaFrance, this, m_idTouteLaFrance);
    this->Unbind(wxEVT_MENU, &MainFrame::OnCarteLisible, this, m_idCarteLisible);
    this->Unbind(wxEVT_MENU, &MainFrame::OnLegende, this, m_idLegende);
    for (const int id : m_idVitesses) this->Unbind(wxEVT_MENU, &MainFrame::OnVitesse, this, id);
    this->Unbind(wxEVT_CHAR_HOOK, &MainFrame::OnToucheFenetre, this);
    // The last binding made in the constructor, undone here in the same order.
    m_panelCarte->Unbind(wxEVT_KEY_DOWN, &MainFrame::OnPanelKeyDown, this);
}
