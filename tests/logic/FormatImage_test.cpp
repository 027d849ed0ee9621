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
    const Cas cas[] = {
        {"/tmp/carte.png", "/tmp/carte.png", FormatImage::Png},
        {"/tmp/carte.PNG", "/tmp/carte.PNG", FormatImage::Png},
        {"/tmp/carte3.jpg", "/tmp/carte3.jpg", FormatImage::Jpeg},
        {"/tmp/carte.JPEG", "/tmp/carte.JPEG", FormatImage::Jpeg},
        {"/tmp/carte", "/tmp/carte.png", FormatImage::Png},
        {"/tmp/carte.gif", "/tmp/carte.gif.png", FormatImage::Png},
        {"/tmp/v1.2/carte", "/tmp/v1.2/carte.png", FormatImage::Png},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        const CImageExportee i = ImageExportee(c.chemin);
        EXPECT_EQ(i.chemin, c.attendu);
        EXPECT_EQ(i.format, c.format);
    }
}

}  // namespace
