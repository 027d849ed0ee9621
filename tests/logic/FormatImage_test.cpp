// Format des images exportées selon leur extension.
#include "app/logic/FormatImage.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageExportee, FormatSelonLExtension)
{
    struct Cas {
        const char* chemin;
        const char* attendu;
        FormatImage format;
    };
    // Extensions match without regard to case. A path with no extension or an unknown one gets
    // ".png" appended, which keeps ".gif" inside the name. A dot in a folder name ("v1.2") is not
    // read as an extension.
    const Cas cas[] = {
        {"exports/carte.png", "exports/carte.png", FormatImage::Png},
        {"exports/carte.PNG", "exports/carte.PNG", FormatImage::Png},
        {"exports/carte3.jpg", "exports/carte3.jpg", FormatImage::Jpeg},
        {"exports/carte.JPEG", "exports/carte.JPEG", FormatImage::Jpeg},
        {"exports/carte", "exports/carte.png", FormatImage::Png},
        {"exports/carte.gif", "exports/carte.gif.png", FormatImage::Png},
        {"exports/v1.2/carte", "exports/v1.2/carte.png", FormatImage::Png},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        // ImageExportee returns both the path to write and the format chosen for it.
        const CImageExportee i = ImageExportee(c.chemin);
        EXPECT_EQ(i.chemin, c.attendu);
        EXPECT_EQ(i.format, c.format);
    }
}

}  // namespace
