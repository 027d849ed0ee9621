// Format d'une image exportée selon l'extension de son nom.
#include "app/logic/FormatImage.h"

#include <filesystem>

namespace {

std::string EnMinuscules(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

CImageExportee ImageExportee(const std::string& chemin)
{
    // extension() keeps the dot. Only ASCII letters are lowercased, so « .JPEG » matches.
    const std::string extension = EnMinuscules(std::filesystem::path(chemin).extension().string());
    if (extension == ".png") return {chemin, FormatImage::Png};
    if (extension == ".jpg" || extension == ".jpeg") return {chemin, FormatImage::Jpeg};
    // Any other extension is kept and « .png » is appended: « carte.gif » becomes « carte.gif.png
    // ».
    return {chemin + ".png", FormatImage::Png};
}
