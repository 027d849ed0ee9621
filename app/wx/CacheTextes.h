#pragma once
// Mises en page des étiquettes de la carte, gardées d'un dessin à l'autre.
//
// Chaque étiquette (nom, date, commune…) est mise en forme par pango : choix
// des glyphes, crénage, repli sur une autre police pour un caractère absent.
// Ce travail dépend seulement du texte et de la taille de la police ; la carte
// redessine les mêmes milliers d'étiquettes à chaque mouvement de la souris et
// à chaque événement joué, il est donc fait une fois et réutilisé. Le cache
// appartient au contrôleur de la fenêtre et survit aux dessins ; la surface de
// dessin wx le consulte.
#include <cstddef>
#include <memory>
#include <string>

class CCacheTextes {
public:
    // Au plus maxEntrees étiquettes et maxOctets de mémoire (masques et mises
    // en page, ces dernières estimées) : au-delà, les étiquettes servies il y
    // a le plus longtemps sont écartées une à une. La mémoire reste bornée
    // quand la lecture fait défiler des siècles d'étiquettes différentes, et
    // les étiquettes de la carte affichée restent gardées.
    explicit CCacheTextes(std::size_t maxEntrees = 40000, std::size_t maxOctets = 96u << 20);
    ~CCacheTextes();
    CCacheTextes(const CCacheTextes&) = delete;
    CCacheTextes& operator=(const CCacheTextes&) = delete;

    // Dessine texte (Windows-1252) en (x, y) dans le repère courant du contexte
    // cairo natif, comme le ferait wxDC::DrawText avec la police par défaut de
    // la boîte à outils à taillePoints points : même mise en page, même
    // position, même couleur (composantes 0..255), fond transparent.
    void Dessiner(void* contexteCairo, const std::string& texte, int x, int y, int taillePoints, unsigned char r,
                  unsigned char g, unsigned char b, unsigned char a);

    // Étendue en pixels du texte tel que Dessiner le poserait sur ce contexte.
    void Mesurer(void* contexteCairo, const std::string& texte, int taillePoints, int& largeur, int& hauteur);

    // Pixels que Dessiner peut toucher pour ce texte posé en (0, 0) : l'encre
    // des glyphes et une marge de lissage de deux pixels (vide sans encre).
    void Encre(void* contexteCairo, const std::string& texte, int taillePoints, int& x, int& y, int& largeur,
               int& hauteur);

    // À appeler au début de chaque dessin : le contexte cairo du dessin
    // précédent n'existe plus, ses réglages de rendu (lissage, repère) seront
    // relus au premier texte.
    void CommencerDessin();

    // Nombre de mises en page gardées.
    std::size_t NbEntrees() const;
    // Octets des masques d'étiquettes gardés (sans les mises en page pango).
    std::size_t NbOctetsMasques() const;
    // Mémoire estimée des étiquettes gardées (masques et mises en page).
    std::size_t NbOctets() const;
    // Nombre d'étiquettes écartées pour rester dans la borne.
    std::size_t NbVidages() const;
    void Vider();

private:
    struct CDonnees;
    std::unique_ptr<CDonnees> m_donnees;
};
