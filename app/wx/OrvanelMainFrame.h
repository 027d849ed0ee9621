#pragma once
// Le contrôleur de la fenêtre principale : il tient tout l'état du lecteur (la
// session sans fenêtre) et relie les gestionnaires de MainFrame aux règles du
// noyau : chargement, lecture, carte et petites commandes.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filehistory.h>
#include <wx/graphics.h>
#include <wx/timer.h>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/CarteLisible.h"
#include "app/logic/Lecture.h"
#include "app/logic/RedessinCarte.h"
#include "app/wx/CacheTextes.h"
#include "app/wx/FondCarte.h"
#include "app/wx/MainFrame.h"
#include "app/wx/MesureFenetre.h"
#include "app/wx/RetourFenetre.h"
#include "film/Film.h"

struct CAffichageEvenement;

// Les ports que la fenêtre fournit à la session ; construits avant elle.
struct CPortsFenetre {
    RetourFenetre m_retourFenetre;
    HorlogeSysteme m_horlogeSysteme;
    explicit CPortsFenetre(wxFrame* fenetre) : m_retourFenetre(fenetre) {}
};

class wxConfigBase;
class wxDC;

// Longueur utile en pixels d'une réglette de nbCrans valeurs : elle ne
// s'allonge pas au-delà.
int LongueurReglette(int nbCrans);
// Le filtre du dialogue d'ouverture : les fichiers GEDCOM (.ged et .GED),
// puis tous les fichiers.
wxString FiltreGedcom();
// Le chemin d'un fichier récent tel que le menu et l'accueil le montrent.
wxString CheminRecentAffiche(const wxString& chemin);

class OrvanelMainFrame : public MainFrame, private CPortsFenetre, public CSessionKavrel {
public:
    // dossierDonnees : le dossier des fichiers du répertoire géographique et de
    // l'image de repère. retour et horloge remplacent ceux de la fenêtre
    // (tests) ; nuls, la fenêtre utilise les siens.
    explicit OrvanelMainFrame(wxWindow* parent, const std::string& dossierDonnees = {}, Retour* retour = nullptr,
                              const Horloge* horloge = nullptr);
    ~OrvanelMainFrame() override;

    // Montre l'événement à la position de lecture.
    void AfficherEvenement();
    // Redessine toute la carte (au prochain dessin du panneau).
    void DessinerCarte();
    // Charge le fichier GEDCOM donné (menu, fichiers récents, ligne de
    // commande) ; rend vrai quand il est chargé.
    // Montre un message (UTF-8) dans la boîte de la fenêtre.
    void MontrerMessage(const std::string& texte);
    bool OuvrirFichier(const wxString& chemin);

    // Réglages du menu « Affichage », gardés dans la configuration.
    bool CarteLisible() const;
    bool Legende() const;
    int IndiceVitesse() const { return m_indiceVitesse; }

    wxTimer m_timer;
    wxBitmap m_bitmapCroix;
    // Les étiquettes déjà mises en page, réutilisées d'un dessin à l'autre.
    CCacheTextes m_cacheTextes;
    CFondCarte m_fondCarte;  // fond et contours de la dernière vue dessinée
    // Image de la taille du panneau où la carte est dessinée avant d'être
    // posée d'un bloc à l'écran : sur une image, les étiquettes sont peintes
    // par leurs masques gardés.
    wxBitmap m_tamponCarte;
    // Le dernier dessin du tampon : le suivant n'y repeint que ce qui a changé.
    CRedessinCarte m_redessin;
    // Le dossier des données : l'image de repère des films et images exportés.
    std::string m_dossierDonnees;
    // Fichier › Fichiers récents, gardés dans la configuration.
    wxFileHistory m_historique;

protected:
    // Exports (ExportFenetre.cpp). Le fichier à écrire, vide si l'utilisateur
    // renonce ; les réglages du film, faux s'il renonce ; l'avancement.
    virtual wxString ChoisirFichierExport(const wxString& titre, const wxString& filtre, const wxString& nomPropose);
    virtual bool ChoisirReglagesFilm(COptionsFilm& options);
    virtual std::unique_ptr<SuiviFilm> CreerSuiviFilm();
    void AjouterMenusExport();
    void OnExporterFilm(wxCommandEvent& event);
    void OnExporterImage(wxCommandEvent& event);
    // La vue de la carte (VueFenetre.cpp). Un cadrage demandé avant que le
    // panneau ait sa taille attend qu'il l'ait.
    enum class CadragePrevu { Aucun, France, Famille };
    void PreparerVue();
    wxSize TaillePanneau() const;
    void AppliquerCadragePrevu();
    void Cadrer(CadragePrevu cadrage);
    // Après un chargement : la carte lisible pour un grand fichier.
    void AdapterAffichageAuFichier();
    void OnCadrerFamille(wxCommandEvent& event);
    void OnPanelSize(wxSizeEvent& event);
    CadragePrevu m_cadragePrevu = CadragePrevu::France;

    // Les boutons + et − posés sur la carte (BoutonsZoomFenetre.cpp) : un cran
    // de molette autour du centre du panneau.
    void PreparerBoutonsZoom();
    void PlacerBoutonsZoom();
    void ZoomerAuCentre(int sens);
    wxButton* m_boutonZoomPlus = nullptr;
    wxButton* m_boutonZoomMoins = nullptr;

    // Glisser et molette par l'image (GlisserFenetre.cpp) : pendant le geste,
    // la dernière image déplacée, agrandie ou réduite ; le dessin complet à
    // la pause ou au relâché.
    void GlisserImage();
    void FinirGlissementParImage();
    bool PeindreImageGlissee();
    bool m_glissementParImage = false;
    wxBitmap m_imageGlissee;
    wxBitmap m_tamponGeste;  // l'image agrandie ou réduite, composée avant d'être posée
    // Le tampon du geste préparé d'avance, au repos après un dessin complet,
    // à la taille du panneau : le premier cran de molette après l'ouverture
    // ou un changement de taille ne paie plus sa création.
    void PrevoirTamponGeste();
    void PreparerTamponGeste();
    bool m_preparationGestePrevue = false;
    wxTimer m_minuteurGlisser;
    CVueCarte m_vueTampon;  // la vue que montre le tampon de la carte

    // La liste d'une commune cliquée (ListeCommuneFenetre.cpp).
    void PreparerListeCommune();
    void CliquerCarte(int x, int y);
    void AnnulerClicCarte();
    void MontrerListeCommune(int commune);
    // La personne choisie dans la liste de la commune, ou −1.
    virtual int ChoisirDansLaCommune(const wxString& titre, const std::vector<CLigneLisible>& lignes);
    wxTimer m_minuteurClic;
    int m_communeCliquee = -1;
    wxSize m_tailleVue;  // taille du panneau pour laquelle la vue a été posée

    // Les cases cochées sous la carte, la carte lisible et la légende.
    COptionsCarte CasesCochees() const;

    // Le fichier GEDCOM choisi par l'utilisateur, ou vide s'il renonce. Le
    // dialogue s'ouvre dans le dossier du dernier fichier ouvert.
    virtual wxString ChoisirFichier();
    // La personne choisie dans le dialogue de recherche, ou −1.
    virtual int ChoisirPersonne();

    void OnLoad(wxCommandEvent& event) override;
    void OnExit(wxCommandEvent& event) override;
    void OnAbout(wxCommandEvent& event) override;
    void OnPlay(wxCommandEvent& event) override;
    void OnPause(wxCommandEvent& event) override;
    void OnPrevious(wxCommandEvent& event) override;
    void OnNext(wxCommandEvent& event) override;
    void OnSliderChanged(wxScrollEvent& event) override;
    void OnFamillesClicked(wxCommandEvent& event) override;
    void OnEnfantsClicked(wxCommandEvent& event) override;
    void OnIndividusIsolesClicked(wxCommandEvent& event) override;
    void OnNomDepartementsClicked(wxCommandEvent& event) override;
    void OnPanelEnterWindow(wxMouseEvent& event) override;
    void OnPanelKeyUp(wxKeyEvent& event) override;
    void OnPanelLeftDClick(wxMouseEvent& event) override;
    void OnPanelLeftDown(wxMouseEvent& event) override;
    void OnPanelLeftUp(wxMouseEvent& event) override;
    void OnPanelMotion(wxMouseEvent& event) override;
    void OnPanelMouseWheel(wxMouseEvent& event) override;
    void OnPanelPaint(wxPaintEvent& event) override;
    void OnTimer(wxTimerEvent& event);
    void OnFichierRecent(wxCommandEvent& event) override;
    void OnLecturePause(wxCommandEvent& event) override;
    void OnPremier(wxCommandEvent& event) override;
    void OnDernier(wxCommandEvent& event) override;
    void OnRechercher(wxCommandEvent& event) override;
    void OnTouteLaFrance(wxCommandEvent& event) override;
    void OnCarteLisible(wxCommandEvent& event) override;
    void OnLegende(wxCommandEvent& event) override;
    void OnVitesse(wxCommandEvent& event) override;
    void OnToucheFenetre(wxKeyEvent& event) override;
    void OnPanelKeyDown(wxKeyEvent& event) override;

    // Contrôles (ControlesFenetre.cpp) : préparation au démarrage, longueur
    // des réglettes, champs vidés, bouton Lecture/Pause, commandes de lecture
    // actives ou non, menu des fichiers récents, accueil sur la carte.
    void PreparerControles();
    void AjusterReglettes();
    void ViderChamps();
    void MontrerEtatLecture();
    void ActiverCommandesLecture(bool actif);
    void RafraichirMenuRecents();
    void AjouterRecent(const wxString& chemin);
    void DessinerAccueil(wxDC& dc);
    // Le fichier du lien de l'accueil sous le point (pixels du panneau), ou vide.
    wxString LienAccueil(int x, int y) const;
    // Lance ou arrête le film.
    void BasculerLecture();

    // Arrête le minuteur et retire sa liaison.
    void ArreterLecture();
    // Lance le minuteur à la période de la vitesse choisie.
    void Jouer();
    void Precedent();
    void Suivant();
    // La configuration de l'utilisateur (celle de l'application).
    wxConfigBase& Configuration() const;
    void EcrireAffichage(const CAffichageEvenement& affichage);
    void PlacerCurseurs(int jour, int mois, int annee);
    // Les valeurs que montrent les trois réglettes.
    CCurseursDate LireCurseurs() const;

    // Vrai pendant la commande « Load » : les dessins ne montrent que les
    // contours et la lecture ne joue pas (ses boîtes modales laissent passer
    // les événements).
    bool m_chargementEnCours = false;
    // Vrai quand une généalogie est chargée et prête à jouer : sinon la carte
    // montre l'accueil et les commandes de lecture sont grisées.
    bool m_genealogieChargee = false;
    // Les liens de l'accueil vers les fichiers récents : zone et chemin.
    std::vector<std::pair<wxRect, wxString>> m_liensAccueil;
    // Les pictogrammes du bouton de lecture : ▶ à l'arrêt, ⏸ pendant le film.
    wxBitmap m_iconeLecture;
    wxBitmap m_iconePause;
    // La ligne grisée « (aucun) » du menu des fichiers récents vide.
    int m_idAucunRecent = wxID_NONE;
    // Vrai quand OnTimer est lié au minuteur (jamais deux fois).
    bool m_minuteurLie = false;
    // Mesures (KAVREL_MESURE) : le premier dessin, et le premier après un chargement.
    bool m_premierePeinture = true;
    bool m_mesurerPeinture = mesure_fenetre::Active();
    int m_indiceVitesse;  // dans VITESSES_LECTURE
    // Les dernières valeurs posées sur les réglettes par le programme. wxGTK
    // annonce parfois après coup une valeur posée par le programme comme un
    // changement : une annonce qui retrouve ces valeurs n'est pas un geste de
    // l'utilisateur, et le gestionnaire des réglettes l'ignore.
    CCurseursDate m_curseursPoses;
};
