#pragma once
// L'encodage d'un film avec les bibliothèques de FFmpeg : MP4 (H.264 par
// libx264) ou WebM (VP9 par libvpx), choisi par l'extension du fichier ;
// images yuv420p à cadence constante.
//
// Le fichier s'écrit sous un nom provisoire du même dossier et ne prend son
// nom qu'à Terminer() : un encodage abandonné ou en échec ne laisse rien.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct CFormatVideo {
    const char* conteneur;  // nom du format de libavformat
    const char* encodeur;   // nom de l'encodeur de libavcodec
};

// Le format d'après l'extension (.mp4 ou .webm, majuscules comprises), ou vide.
std::optional<CFormatVideo> FormatVideoDe(const std::string& chemin);

// « extension inconnue … », en UTF-8.
std::string TexteExtensionInconnue(const std::string& chemin);

class CEncodeurVideo {
public:
    CEncodeurVideo();
    // Sans Terminer() réussi, le fichier provisoire est retiré.
    ~CEncodeurVideo();
    CEncodeurVideo(const CEncodeurVideo&) = delete;
    CEncodeurVideo& operator=(const CEncodeurVideo&) = delete;

    // Prépare le fichier et l'encodeur. Dimensions paires (yuv420p) ; images
    // par seconde ≥ 1. Rend vide, ou le message d'erreur en UTF-8.
    std::string Ouvrir(const std::string& chemin, int largeur, int hauteur, int imagesParSeconde);

    // Ajoute une image (pixels 32 bits B, G, R, inutilisé ; pas en octets par
    // ligne), montrée pendant nbImages images du film. Convertie une seule
    // fois ; les répétitions ne redonnent à l'encodeur que la même image.
    std::string Ajouter(const std::uint8_t* pixels, int pas, int nbImages);

    // Vide l'encodeur, écrit la fin du conteneur, donne au fichier son nom.
    std::string Terminer();

    // Images du film envoyées jusqu'ici.
    std::int64_t NbImages() const;
    // Parmi elles, les répétitions écrites sans l'encodeur.
    std::int64_t NbRepetitions() const;

private:
    struct CDonnees;
    std::unique_ptr<CDonnees> m_d;
};
