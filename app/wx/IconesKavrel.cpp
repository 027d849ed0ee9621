// L'icône de Kavrel lue depuis les PNG compilés dans le programme.
#include "app/wx/IconesKavrel.h"

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

// Decodes the embedded PNG bytes; bytes that fail to decode give an invalid icon, which both
// callers skip.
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
    // Decoded once, on the first call, and shared afterwards.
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
        // Keeps the icon with the smallest width gap; on a tie the earlier icon wins. For example,
        // with 16, 32 and 48 and a request of 40, both 32 and 48 are 8 away, so 32 is kept.
        if (ecart < 0 || e < ecart) {
            meilleure = icone;
            ecart = e;
        }
    }
    return meilleure;
}

void PoserIconeParDefaut()
{
#ifdef __WXGTK__
    const wxIconBundle& icones = IconesKavrel();
    GList* liste = nullptr;
    for (size_t k = 0; k < icones.GetIconCount(); ++k) {
        const wxIcon icone = icones.GetIconByIndex(k);
        if (icone.IsOk()) liste = g_list_append(liste, icone.GetPixbuf());
    }
    // GTK garde sa propre référence sur chaque image.
    gtk_window_set_default_icon_list(liste);
    // Frees only the list nodes, since GTK holds its own reference to each pixbuf.
    g_list_free(liste);
#endif
}
