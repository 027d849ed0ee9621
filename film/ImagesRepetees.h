#pragma once
// Les images répétées d'un événement, écrites sans passer par l'encodeur.
//
// Chaque image nouvelle du film est une image clé ; les images qui la
// répètent jusqu'à l'événement suivant sont des paquets minuscules fabriqués
// ici, qu'un décodeur rend à l'identique de l'image précédente :
// - H.264 : une tranche P dont tous les macroblocs sont « sautés » (copiés de
//   l'image de référence sans résidu), numérotée à la suite de l'image clé ;
// - VP9 : un en-tête « show_existing_frame » qui remontre l'image gardée dans
//   le tampon de référence 0, que toute image clé remplit.
//
// Le paquet H.264 dépend des paramètres de séquence et d'image de l'encodeur
// (lus dans ses données d'en-tête). Quand ils sortent de ce que ce paquet sait
// écrire (CABAC, ordre d'images codé, prédiction pondérée…), Preparer rend
// faux : l'encodeur répète alors lui-même l'image.
#include <cstdint>
#include <vector>

class CRepetitionH264 {
public:
    // extradata : jeux de paramètres SPS et PPS au format Annex B (codes de
    // départ 00 00 01) ; largeur et hauteur de l'image en pixels.
    bool Preparer(const std::uint8_t* extradata, int taille, int largeur, int hauteur);

    // Le paquet (Annex B) de la n-ième répétition après une image clé (n ≥ 1).
    std::vector<std::uint8_t> Paquet(int n) const;

    int NbMacroblocs() const { return m_nbMacroblocs; }

private:
    int m_log2MaxFrameNum = 0;
    int m_ppsId = 0;
    bool m_controleDeblocage = false;
    int m_nbMacroblocs = 0;
};

// Le paquet VP9 qui remontre l'image du tampon de référence 0 (profil 0).
std::vector<std::uint8_t> PaquetRepetitionVp9();

// Ajoute les octets d'émulation (00 00 03) d'une charge utile de NAL.
std::vector<std::uint8_t> ProtegerEmulation(const std::vector<std::uint8_t>& rbsp);
// Les retire.
std::vector<std::uint8_t> RetirerEmulation(const std::uint8_t* nal, std::size_t taille);
