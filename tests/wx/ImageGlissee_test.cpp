// La dernière image de la carte reposée pendant un geste : décalée en
// glissant, agrandie ou réduite à la molette, le fond peint sur ce qu'elle
// découvre ; lue pixel à pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "app/wx/GlisserFenetre.h"

namespace {

const wxColour BLANC(255, 255, 255), ROUGE(255, 0, 0), NOIR(0, 0, 0), FOND(20, 40, 200);

// Une image blanche de 200 × 100 avec un carré rouge de (50, 20) à (60, 30).
wxBitmap ImageAuCarre()
{
    wxBitmap image(200, 100, 24);
    wxMemoryDC dc(image);
    dc.SetBackground(wxBrush(BLANC));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ROUGE));
    dc.DrawRectangle(50, 20, 10, 10);
    return image;
}

TEST(ImageGlissee, LImageEstPorteeALaNouvelleVueEtLeFondCouvreLeReste)
{
    const wxBitmap image = ImageAuCarre();
    const wxGraphicsBitmap imageGc = wxGraphicsRenderer::GetDefaultRenderer()->CreateBitmap(image);
    struct Point {
        int x, y;
        wxColour attendu;
    };
    struct Cas {
        const char* nom;
        CImageEntreVues t;
        std::vector<Point> points;
    } cas[] = {
        // Agrandie deux fois : le carré couvre (50, 20) à (70, 40).
        {"agrandie", {2.0, -50, -20}, {{65, 35, ROUGE}, {52, 22, ROUGE}, {45, 15, BLANC}, {75, 45, BLANC}, {199, 99, BLANC}}},
        // Réduite de moitié à (20, 10) : le carré de (45, 20) à (50, 25), le fond autour de l'image.
        {"reduite", {0.5, 20, 10}, {{47, 22, ROUGE}, {30, 30, BLANC}, {5, 5, FOND}, {150, 80, FOND}, {60, 70, FOND}}},
        // Décalée sans agrandissement.
        {"decalee", {1.0, 30, -5}, {{85, 20, ROUGE}, {10, 50, FOND}, {100, 97, FOND}, {40, 40, BLANC}}},
    };
    for (const Cas& c : cas) {
        for (const bool prepare : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (prepare ? ", préparée" : ""));
            wxBitmap ecran(200, 100, 24);
            {
                wxMemoryDC dc(ecran);
                dc.SetBackground(wxBrush(NOIR));
                dc.Clear();
                PoserImageTransformee(dc, image, c.t, FOND, prepare ? &imageGc : nullptr);
            }
            const wxImage lue = ecran.ConvertToImage();
            for (const Point& p : c.points) {
                SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
                EXPECT_EQ(lue.GetRed(p.x, p.y), p.attendu.Red());
                EXPECT_EQ(lue.GetGreen(p.x, p.y), p.attendu.Green());
                EXPECT_EQ(lue.GetBlue(p.x, p.y), p.attendu.Blue());
            }
        }
    }
}

}  // namespace
