// L'icône de Kavrel lue depuis les PNG compilés dans le programme.
#include "app/wx/IconesKavrel.h"

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace {

wxIcon IconeDe(const CIconePng& png)
{
    wxMemoryInputStream flux(png.octets, png.taille);
    wxImage image(flux, wxBITMAP_TYPE_PNG);
    wxIcon icone;
    if (image.IsOk()) icone.CopyFromBitmap(wxBitmap(image));
    return icone;
}

}  // namespace

const wxIconBundle& IconesKavrel()
{
    static const wxIconBundle icones = [] {
        wxIconBundle b;
        for (const CIconePng& png : IconesPng()) {
            const wxIcon icone = IconeDe(png);
            if (icone.IsOk()) b.AddIcon(icone);
        }
        return b;
    }();
    return icones;
}

wxIcon IconeKavrel(int taille)
{
    wxIcon meilleure;
    int ecart = -1;
    for (const CIconePng& png : IconesPng()) {
        const wxIcon icone = IconeDe(png);
        if (!icone.IsOk()) continue;
        const int e = std::abs(icone.GetWidth() - taille);
        if (ecart < 0 || e < ecart) {
            meilleure = icone;
            ecart = e;
        }
    }
    return meilleure;
}
