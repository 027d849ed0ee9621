// Surface de dessin SVG : la carte écrite dans un fichier SVG 1.1 autonome.
#include "app/logic/SurfaceSvg.h"

#include <charconv>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "records/Encodage.h"
#include "records/FichierTexte.h"
#include "records/RaisonSysteme.h"

namespace {

// CSS pixels are 96 per inch and points 72 per inch, so a 12 pt font becomes 16 px.
constexpr double PIXELS_PAR_POINT = 96.0 / 72.0;
// Texte adds this fraction of the pixel size to y to reach the baseline: a 12 pt (16 px) label at
// y = 100 gets its baseline at 114.88.
constexpr double JAMBAGE_HAUT = 0.93;  // ligne de base sous le haut du texte, en tailles de police

// Nombre court : entier si possible, sinon deux décimales sans zéros finaux,
// toujours avec un point décimal quelle que soit la langue de l'utilisateur.
std::string Nombre(double v)
{
    char tampon[32];
    // std::to_chars ignores the locale, so the separator is always '.'; fixed format with
    // precision 2 always writes two decimals, which the trimming below relies on.
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 2).ptr;
    std::string s(tampon, fin);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negatives round to "-0.00", which trims to "-0" and is written as "0".
    if (s == "-0") s = "0";
    return s;
}

std::string Rvb(Couleur c)
{
    char tampon[32];
    // Alpha is not part of this string; Opacite emits it as a separate attribute.
    std::snprintf(tampon, sizeof tampon, "rgb(%u,%u,%u)", c.r, c.g, c.b);
    return tampon;
}

// Attribut d'opacité quand la couleur n'est pas opaque.
std::string Opacite(const char* attribut, Couleur c)
{
    // Opaque colours add no attribute; alpha 128 gives 128 / 255 ≈ 0.502, written as
    // fill-opacity="0.5".
    if (c.a == 255) return {};
    return std::string(" ") + attribut + "=\"" + Nombre(c.a / 255.0) + '"';
}

// Texte Windows-1252 vers contenu XML en UTF-8 : caractères spéciaux échappés,
// caractères de commande (interdits en XML 1.0) remplacés par une espace.
std::string TexteXml(const std::string& cp1252)
{
    std::string s;
    s.reserve(cp1252.size());
    for (const char octet : cp1252) {
        const auto o = static_cast<unsigned char>(octet);
        // Quotes are not escaped because the text is only ever placed as element content, never in
        // an attribute.
        if (octet == '&') s += "&amp;";
        else if (octet == '<') s += "&lt;";
        else if (octet == '>') s += "&gt;";
        else if (o < 0x20 || o == 0x7F) s += ' ';
        else s += octet;
    }
    // Escaping happens before conversion because the bytes involved are ASCII and identical in
    // Windows-1252 and UTF-8.
    return Cp1252VersUtf8(s);
}

// Largeur et hauteur d'un PNG, lues dans son en-tête IHDR ; faux si ce n'est pas un PNG.
bool TaillePng(const std::string& png, int& largeur, int& hauteur)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    // 24 bytes cover the 8-byte signature, the 4-byte chunk length, the chunk type "IHDR" at
    // offset 12, then width at 16 and height at 20.
    if (png.size() < 24 || png.compare(0, 8, signature, 8) != 0 || png.compare(12, 4, "IHDR") != 0) return false;
    auto entier = [&](std::size_t i) {
        // Reads four bytes as a big-endian number; a value with its top bit set comes out negative
        // and is rejected by the check below.
        return static_cast<int>((static_cast<unsigned char>(png[i]) << 24) |
                                (static_cast<unsigned char>(png[i + 1]) << 16) |
                                (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]));
    };
    largeur = entier(16);
    hauteur = entier(20);
    // The output parameters are already overwritten when this fails.
    return largeur > 0 && hauteur > 0;
}

}  // namespace

std::string EncoderBase64(const std::string& octets)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    // Each started group of 3 bytes yields 4 characters: 5 bytes give 8.
    s.reserve((octets.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Full groups only; each 24-bit value is cut into four 6-bit alphabet indices.
    for (; i + 2 < octets.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(octets[i]) << 16) |
                           (static_cast<unsigned char>(octets[i + 1]) << 8) | static_cast<unsigned char>(octets[i + 2]);
        s += alphabet[v >> 18];
        s += alphabet[(v >> 12) & 63];
        s += alphabet[(v >> 6) & 63];
        s += alphabet[v & 63];
    }
    // One leftover byte yields two characters plus "==", two leftover bytes yield three plus "=":
    // "M" (0x4D) gives "TQ==".
    const std::size_t reste = octets.size() - i;
    if (reste > 0) {
        unsigned v = static_cast<unsigned char>(octets[i]) << 16;
        if (reste == 2) v |= static_cast<unsigned char>(octets[i + 1]) << 8;
        s += alphabet[v >> 18];
        s += alphabet[(v >> 12) & 63];
        s += reste == 2 ? alphabet[(v >> 6) & 63] : '=';
        s += '=';
    }
    return s;
}

// Non-positive sizes are raised to 1, so width, height and viewBox are never zero.
SurfaceSvg::SurfaceSvg(int largeur, int hauteur, Couleur fond)
    : m_largeur(largeur > 0 ? largeur : 1), m_hauteur(hauteur > 0 ? hauteur : 1), m_fond(fond)
{
}

bool SurfaceSvg::ChargerRepere(const std::string& cheminPng)
{
    // Cleared first so that any failure below leaves no image, and Repere then draws nothing.
    m_repereBase64.clear();
    std::ifstream f(cheminPng, std::ios::binary);
    if (!f) return false;
    const std::string png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!TaillePng(png, m_repereLargeur, m_repereHauteur)) return false;
    m_repereBase64 = EncoderBase64(png);
    return true;
}

void SurfaceSvg::Effacer()
{
    // The loaded marker image is kept; only the flag saying it is referenced is reset, so defs are
    // emitted only if Repere is called again.
    m_corps.clear();
    m_repereUtilise = false;
}

namespace {

// Les sommets d'un polygone à l'écran (« x,y » séparés d'espaces), puis la
// fin de la balise.
template <class Point, class Origine>
void AjouterSommets(std::string& corps, const Point* points, int nb, double echelle, Origine origineX,
                    Origine origineY)
{
    // Each vertex is echelle × (point − origin): scale 0.5, x 120 and origin 100 give 10.
    for (int k = 0; k < nb; ++k) {
        if (k > 0) corps += ' ';
        corps += Nombre(echelle * (points[k].x - origineX));
        corps += ',';
        corps += Nombre(echelle * (points[k].y - origineY));
    }
    // Closes both the points attribute opened by the caller and the element.
    corps += "\"/>\n";
}

}  // namespace

void SurfaceSvg::AjouterPoints(const PointCarte* points, int nb, double echelle, int origineX, int origineY)
{
    AjouterSommets(m_corps, points, nb, echelle, origineX, origineY);
}

void SurfaceSvg::Polygone(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                          Couleur remplissage)
{
    // An empty polygon emits nothing rather than an element with no points.
    if (nb <= 0) return;
    // evenodd leaves inner rings unfilled; this variant always has a black 1-pixel outline.
    m_corps += "<polygon fill=\"" + Rvb(remplissage) + '"' + Opacite("fill-opacity", remplissage) +
               " fill-rule=\"evenodd\" stroke=\"black\" stroke-width=\"1\" points=\"";
    AjouterPoints(points, nb, echelle, origineX, origineY);
}

void SurfaceSvg::PolygoneFond(const PointCarte* points, int nb, double echelle, int origineX, int origineY,
                              Couleur remplissage, Couleur trait)
{
    if (nb <= 0) return;
    DebutPolygoneFin(remplissage, trait);
    AjouterPoints(points, nb, echelle, origineX, origineY);
}

void SurfaceSvg::PolygonePrecis(const PointPrecis* points, int nb, double echelle, double origineX, double origineY,
                                Couleur remplissage, Couleur trait)
{
    if (nb <= 0) return;
    DebutPolygoneFin(remplissage, trait);
    // Calls the template directly so that the double origins keep their fractional part.
    AjouterSommets(m_corps, points, nb, echelle, origineX, origineY);
}

// La balise d'un polygone bordé d'un trait d'un pixel, jusqu'à ses sommets.
void SurfaceSvg::DebutPolygoneFin(Couleur remplissage, Couleur trait)
{
    m_corps += "<polygon fill=\"" + Rvb(remplissage) + '"' + Opacite("fill-opacity", remplissage) +
               " fill-rule=\"evenodd\"";
    // A fully transparent outline is left out entirely instead of being written with zero opacity.
    if (trait.a > 0)
        m_corps += " stroke=\"" + Rvb(trait) + '"' + Opacite("stroke-opacity", trait) +
                   " stroke-width=\"1\" stroke-linejoin=\"round\"";
    m_corps += " points=\"";
}

void SurfaceSvg::Texte(const std::string& texte, int x, int y, Couleur couleur, int taillePoints)
{
    const double pixels = taillePoints * PIXELS_PAR_POINT;
    // x stays an integer, while the baseline y is usually fractional and goes through Nombre.
    m_corps += "<text x=\"" + std::to_string(x) + "\" y=\"" + Nombre(y + JAMBAGE_HAUT * pixels) +
               "\" font-family=\"sans-serif\" font-size=\"" + Nombre(pixels) + "\" fill=\"" + Rvb(couleur) + '"' +
               Opacite("fill-opacity", couleur) + '>' + TexteXml(texte) + "</text>\n";
}

void SurfaceSvg::Ligne(int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur)
{
    m_corps += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" +
               std::to_string(x2) + "\" y2=\"" + std::to_string(y2) + "\" stroke=\"" + Rvb(couleur) + '"' +
               Opacite("stroke-opacity", couleur) + " stroke-width=\"" + std::to_string(epaisseur) +
               "\" stroke-linecap=\"round\"/>\n";
}

void SurfaceSvg::Repere(int x, int y)
{
    // Without a loaded image this does nothing, matching the window, and leaves the flag unset.
    if (m_repereBase64.empty()) return;
    m_repereUtilise = true;
    m_corps += "<use xlink:href=\"#repere\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>\n";
}

std::string SurfaceSvg::Document() const
{
    const std::string l = std::to_string(m_largeur), h = std::to_string(m_hauteur);
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "version=\"1.1\" width=\"" + l + "\" height=\"" + h + "\" viewBox=\"0 0 " + l + ' ' + h +
                      "\" xml:space=\"preserve\">\n";
    // The image is defined once, before the body, and each marker references it by id.
    if (m_repereUtilise)
        doc += "<defs><image id=\"repere\" width=\"" + std::to_string(m_repereLargeur) + "\" height=\"" +
               std::to_string(m_repereHauteur) + "\" xlink:href=\"data:image/png;base64," + m_repereBase64 +
               "\"/></defs>\n";
    // The background is written here on every call rather than stored in m_corps; placed before
    // the body, it is painted first, so Effacer never removes it.
    doc += "<rect x=\"0\" y=\"0\" width=\"" + l + "\" height=\"" + h + "\" fill=\"" + Rvb(m_fond) + "\"/>\n";
    doc += m_corps;
    doc += "</svg>\n";
    return doc;
}

std::string SurfaceSvg::Ecrire(const std::string& chemin) const
{
    // Comme tout fichier de Kavrel : écrit à part puis renommé, sans suivre
    // de lien ni ouvrir de tube ; l'ancienne carte reste entière en cas d'échec.
    const std::string raison = RemplacerFichier(chemin, Document());
    // An empty reason from RemplacerFichier means success.
    if (raison.empty()) return {};
    // The literal is split after "\xC3\xA9" because 'c' is a hex digit and would otherwise extend
    // the escape; the system reason is converted from Windows-1252 to match the UTF-8 message.
    return "impossible d'\xC3\xA9" "crire le fichier SVG \xC2\xAB " + chemin + " \xC2\xBB : " + Cp1252VersUtf8(raison);
}
