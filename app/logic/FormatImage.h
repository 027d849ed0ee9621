#pragma once
// Le format d'une image exportée d'après l'extension de son nom : PNG ou
// JPEG ; un nom sans extension connue reçoit « .png ».
#include <string>

enum class FormatImage { Png, Jpeg };

struct CImageExportee {
    std::string chemin;  // le nom à écrire, « .png » ajouté s'il le fallait
    FormatImage format = FormatImage::Png;
};

// « carte.jpg », « carte.JPEG » : JPEG ; « carte.png » : PNG ; « carte »,
// « carte.gif », « carte.v2 » : « carte….png » en PNG.
CImageExportee ImageExportee(const std::string& chemin);
