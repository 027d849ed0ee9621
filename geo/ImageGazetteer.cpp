/*
 * Saves the loaded gazetteer tables as one binary image and loads them back, so a later start can
 * skip parsing the text files. The image holds a magic string, a version and a byte-order marker,
 * then the data folder and each source file's name, size and date, then the tables in a fixed
 * order, then a 64-bit checksum of everything before it. CEcrivain writes and CLecteur reads, and
 * the two must list the same fields in the same order and widths. The image is refused if its
 * header, checksum, folder or any source fingerprint differs, if a count goes past its table's
 * maximum, or if bytes are left over.
 */
#include "geo/ImageGazetteer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "geo/ControleImage.h"
#include "geo/Gazetteer.h"
#include "records/FichierTexte.h"
#include "records/LectureTexte.h"

namespace {

constexpr char MAGIQUE[8] = {'K', 'A', 'V', 'R', 'E', 'L', 'R', 'G'};
constexpr std::uint32_t VERSION = 2;
// Values are copied in native byte order, so this marker reads back as 0x01020304 only on a
// machine with the same byte order; an image from the other order is refused.
constexpr std::uint32_t ORDRE_OCTETS = 0x01020304;
constexpr std::size_t TAILLE_SOMME = sizeof(std::uint64_t);
// 8 + 2 × 4 = 16 bytes: the magic, then the version, then the byte-order marker.
constexpr std::size_t TAILLE_EN_TETE = sizeof MAGIQUE + 2 * sizeof(std::uint32_t);

// Plus grande image plausible : les tables pleines, chaque nom à sa longueur
// des fichiers texte, et de la marge. Au-delà, le fichier n'est pas lu.
constexpr std::int64_t TAILLE_IMAGE_MAX = std::int64_t{96} * 1024 * 1024;

// Lit l'image : sa taille et son en-tête sont vérifiés avant son corps. Un
// fichier qui n'est pas ordinaire, trop grand ou d'un autre format est refusé
// sans être lu en entier.
bool LireImageBornee(const std::string& chemin, std::string& octets)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO or a device before S_ISREG can refuse it.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat etat {};
    // The file must fit under 96 MiB and hold at least 16 + 8 = 24 bytes, the header plus the
    // checksum.
    bool bon = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size <= TAILLE_IMAGE_MAX &&
               static_cast<std::size_t>(etat.st_size) >= TAILLE_EN_TETE + TAILLE_SOMME;
    // read may return fewer bytes than asked, so the lambda loops; EINTR is retried, and an error
    // or an early end of file fails the read.
    const auto lire = [fd](char* dest, std::size_t taille) {
        std::size_t lus = 0;
        while (lus < taille) {
            const ssize_t n = ::read(fd, dest + lus, taille - lus);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            lus += static_cast<std::size_t>(n);
        }
        return true;
    };
    if (bon) {
        char enTete[TAILLE_EN_TETE];
        std::uint32_t version = 0, ordre = 0;
        bon = lire(enTete, sizeof enTete);
        std::memcpy(&version, enTete + sizeof MAGIQUE, sizeof version);
        std::memcpy(&ordre, enTete + sizeof MAGIQUE + sizeof version, sizeof ordre);
        bon = bon && std::memcmp(enTete, MAGIQUE, sizeof MAGIQUE) == 0 && version == VERSION && ordre == ORDRE_OCTETS;
        if (bon) {
            octets.assign(enTete, sizeof enTete);
            // The buffer takes the size measured by fstat, and only the body after the header is
            // read into it.
            octets.resize(static_cast<std::size_t>(etat.st_size));
            bon = lire(octets.data() + sizeof enTete, octets.size() - sizeof enTete);
            // Un fichier qui a grandi depuis : l'image n'est pas celle qui a été mesurée.
            char deTrop;
            // Only end of file makes read return 0; any further byte means the file is longer than
            // its measured size.
            bon = bon && ::read(fd, &deTrop, 1) == 0;
        }
    }
    ::close(fd);
    // On any failure the buffer is emptied, so the caller never gets a partial image.
    if (!bon) octets.clear();
    return bon;
}

// Somme de contrôle FNV-1a prise par mots de huit octets (les derniers octets
// un à un) : une image tronquée ou abîmée n'est pas reprise.
std::uint64_t SommeControle(const char* octets, std::size_t taille)
{
    // These are the 64-bit FNV-1a offset basis and prime. Whole 8-byte words are mixed in, so the
    // value matches only this function. Example: 13 bytes give one word, then five single bytes.
    constexpr std::uint64_t PREMIER = 1099511628211ULL;
    std::uint64_t h = 1469598103934665603ULL;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= taille; i += sizeof(std::uint64_t)) {
        std::uint64_t mot;
        std::memcpy(&mot, octets + i, sizeof mot);
        h = (h ^ mot) * PREMIER;
    }
    for (; i < taille; ++i) h = (h ^ static_cast<unsigned char>(octets[i])) * PREMIER;
    return h;
}

// Écriture dans un tampon.
class CEcrivain {
public:
    // The raw bytes of v are appended in native order; the static_assert limits this to trivially
    // copyable types, so no pointer or string object is dumped.
    template <class T>
    void Valeur(T v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const char* p = reinterpret_cast<const char*>(&v);
        m_octets.append(p, sizeof v);
    }
    // The width is always 4 bytes, whatever the size of int, to match CLecteur::Entier.
    void Entier(int v) { Valeur<std::int32_t>(v); }
    void Reel(double v) { Valeur(v); }
    // A 4-byte length then the bytes, with no terminator; CLecteur::Chaine reads the same layout.
    void Chaine(const std::string& s)
    {
        Valeur<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
        m_octets += s;
    }
    std::string& Octets() { return m_octets; }

private:
    std::string m_octets;
};

// Lecture bornée : toute lecture au-delà de la fin rend le lecteur invalide.
class CLecteur {
public:
    explicit CLecteur(std::string_view octets) : m_reste(octets) {}
    bool Valide() const { return m_valide; }
    bool Fini() const { return m_reste.empty(); }

    // A short read returns a zero value and empties the rest, so every later read also fails; one
    // Valide check after a batch of reads is enough.
    template <class T>
    T Valeur()
    {
        T v{};
        if (m_reste.size() < sizeof v) {
            m_valide = false;
            m_reste = {};
            return v;
        }
        std::memcpy(&v, m_reste.data(), sizeof v);
        m_reste.remove_prefix(sizeof v);
        return v;
    }
    int Entier() { return Valeur<std::int32_t>(); }
    double Reel() { return Valeur<double>(); }
    // Un nombre d'éléments entre 0 et maximum, sinon le lecteur devient invalide.
    int Nombre(int maximum)
    {
        const int n = Entier();
        if (n < 0 || n > maximum) {
            m_valide = false;
            m_reste = {};
            return 0;
        }
        return n;
    }
    void Chaine(std::string& s)
    {
        // The length is checked against the remaining bytes before assign, so a damaged length
        // cannot cause a huge allocation.
        const std::uint32_t taille = Valeur<std::uint32_t>();
        if (m_reste.size() < taille) {
            m_valide = false;
            m_reste = {};
            s.clear();
            return;
        }
        s.assign(m_reste.data(), taille);
        m_reste.remove_prefix(taille);
    }
    std::string Chaine()
    {
        std::string s;
        Chaine(s);
        return s;
    }

private:
    std::string_view m_reste;
    bool m_valide = true;
};

// Written as the folder, the count, then name, size and date for each source: the order that
// LireOctetsImage checks.
void EcrireSources(CEcrivain& e, const std::string& dossier, const std::vector<CSourceImage>& sources)
{
    e.Chaine(dossier);
    e.Valeur<std::uint32_t>(static_cast<std::uint32_t>(sources.size()));
    for (const CSourceImage& s : sources) {
        e.Chaine(s.nom);
        e.Valeur(s.taille);
        e.Valeur(s.date);
    }
}

// Longueur du tableau des départements : au moins les numéros 0 à 99.
int LongueurDepartements(const CDepartements& d)
{
    // A null table gives 0; otherwise at least 100 entries, so any code / 1000 can index it.
    // Example: 97 entries give a length of 100.
    return d.m_Departements == nullptr ? 0 : std::max(d.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN);
}

}  // namespace

// A file whose size or date cannot be read keeps the default values of CSourceImage but is still
// listed, so the result has one entry per name, in the same order.
std::vector<CSourceImage> EmpreinteSources(const std::string& dossier, const std::vector<std::string>& noms)
{
    std::vector<CSourceImage> sources;
    sources.reserve(noms.size());
    for (const std::string& nom : noms) {
        CSourceImage s;
        s.nom = nom;
        std::error_code erreur;
        const std::filesystem::path chemin = std::filesystem::path(dossier) / nom;
        const auto taille = std::filesystem::file_size(chemin, erreur);
        if (!erreur) {
            const auto date = std::filesystem::last_write_time(chemin, erreur);
            if (!erreur) {
                s.taille = static_cast<std::int64_t>(taille);
                // The date is stored as a count of nanoseconds since the file clock's epoch.
                s.date = static_cast<std::int64_t>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(date.time_since_epoch()).count());
            }
        }
        sources.push_back(std::move(s));
    }
    return sources;
}

bool EcrireImageGazetteer(const CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
                          const std::string& cheminImage)
{
    CEcrivain e;
    e.Octets().append(MAGIQUE, sizeof MAGIQUE);
    e.Valeur(VERSION);
    e.Valeur(ORDRE_OCTETS);
    EcrireSources(e, dossier, sources);

    e.Entier(g.m_villes.m_NbCommunes);
    for (int i = 0; i < g.m_villes.m_NbCommunes; ++i) {
        const CCommune& c = g.m_villes.m_Communes[i];
        e.Chaine(c.m_Nom);
        e.Entier(c.m_CodeInsee);
        e.Entier(c.m_CodePostal);
        e.Entier(c.m_Champ5);
        e.Entier(c.m_Rang);
        for (double v : {c.m_Longitude, c.m_Latitude, c.m_X, c.m_Y, c.m_Z}) e.Reel(v);
    }
    e.Entier(g.m_villesAlpha.m_NbCommunes);
    for (int i = 0; i < g.m_villesAlpha.m_NbCommunes; ++i) {
        const CCommune& c = g.m_villesAlpha.m_Communes[i];
        e.Chaine(c.m_Nom);
        e.Entier(c.m_CodeInsee);
        e.Entier(c.m_AncienNom ? 1 : 0);  // m_Rang est l'indice de la ligne : il n'est pas gardé
    }
    const CDepartements& d = g.m_departements;
    e.Entier(d.m_NbEntrees);
    // Both the count and the array length are written; the reader requires the length to equal
    // max(count, 100).
    e.Entier(LongueurDepartements(d));
    for (int k = 0; k < LongueurDepartements(d); ++k) {
        e.Chaine(d.m_Departements[k].m_Nom);
        e.Entier(d.m_Departements[k].m_Champ3);
        e.Entier(d.m_Departements[k].m_ChefLieu);
    }
    e.Entier(g.m_codesPostaux.NbCouples());
    for (const CCodesPostaux::CCouple& c : g.m_codesPostaux.Couples()) {
        e.Entier(c.codePostal);
        e.Entier(c.codeInsee);
    }
    e.Entier(g.m_anciensCodes.NbCodes());
    for (const CAnciensCodes::CCorrespondance& c : g.m_anciensCodes.Correspondances()) {
        e.Entier(c.codeAncien);
        e.Entier(c.codeInsee);
    }
    // All NB_CONTOURS slots are written, empty ones included, and no count precedes them; the
    // reader loops over the same fixed number.
    for (int n = 0; n < NB_CONTOURS; ++n) {
        const CContour& c = g.m_contours[n];
        e.Entier(c.m_Numero);
        e.Chaine(c.m_Nom);
        e.Entier(c.m_NbPoints);
        for (int p = 0; p < c.m_NbPoints; ++p) {
            e.Entier(c.m_Points[p].x);
            e.Entier(c.m_Points[p].y);
        }
        for (double v : {c.m_Longitude, c.m_Latitude, c.m_X, c.m_Y, c.m_Z}) e.Reel(v);
    }
    // The checksum covers every byte before it and is appended last; the reader recomputes it over
    // all but the last 8 bytes.
    e.Valeur(SommeControle(e.Octets().data(), e.Octets().size()));

    // Écrite à part puis renommée : une autre instance ne lit jamais une image à moitié écrite.
    return RemplacerFichier(cheminImage, e.Octets()).empty();
}

bool LireImageGazetteer(CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
                        const std::string& cheminImage)
{
    std::string octets;
    if (!LireImageBornee(cheminImage, octets)) return false;
    return LireOctetsImage(g, dossier, sources, octets);
}

bool LireOctetsImage(CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
                     std::string_view octets)
{
    // The magic and the checksum are checked before any parsing; the version and the byte-order
    // marker are checked again just below, since this function may receive bytes that did not pass
    // through LireImageBornee.
    if (octets.size() < sizeof MAGIQUE + TAILLE_SOMME || std::memcmp(octets.data(), MAGIQUE, sizeof MAGIQUE) != 0)
        return false;
    std::uint64_t somme = 0;
    std::memcpy(&somme, octets.data() + octets.size() - TAILLE_SOMME, TAILLE_SOMME);
    if (SommeControle(octets.data(), octets.size() - TAILLE_SOMME) != somme) return false;

    CLecteur l(octets.substr(sizeof MAGIQUE, octets.size() - sizeof MAGIQUE - TAILLE_SOMME));
    if (l.Valeur<std::uint32_t>() != VERSION || l.Valeur<std::uint32_t>() != ORDRE_OCTETS) return false;
    // An image made from another data folder is refused, even if its files have the same
    // fingerprints.
    if (l.Chaine() != dossier) return false;
    const std::uint32_t nbSources = l.Valeur<std::uint32_t>();
    // The sources are compared one by one in order, so the names must be listed in the same order
    // as when the image was written.
    if (!l.Valide() || nbSources != sources.size()) return false;
    for (const CSourceImage& attendue : sources) {
        CSourceImage lue;
        l.Chaine(lue.nom);
        lue.taille = l.Valeur<std::int64_t>();
        lue.date = l.Valeur<std::int64_t>();
        if (!l.Valide() || !(lue == attendue)) return false;
    }

    CFichierVilles& villes = g.m_villes;
    // The tables are filled in place while reading, so a false return can leave them partly
    // overwritten.
    villes.m_NbCommunes = l.Nombre(NB_COMMUNES_MAX);
    for (int i = 0; i < villes.m_NbCommunes && l.Valide(); ++i) {
        CCommune& c = villes.m_Communes[i];
        l.Chaine(c.m_Nom);
        c.m_CodeInsee = l.Entier();
        c.m_CodePostal = l.Entier();
        c.m_Champ5 = l.Entier();
        c.m_Rang = l.Entier();
        for (double* v : {&c.m_Longitude, &c.m_Latitude, &c.m_X, &c.m_Y, &c.m_Z}) *v = l.Reel();
    }
    CVillesAlpha& alpha = g.m_villesAlpha;
    alpha.m_NbCommunes = l.Nombre(NB_COMMUNES_MAX);
    for (int i = 0; i < alpha.m_NbCommunes && l.Valide(); ++i) {
        CCommune& c = alpha.m_Communes[i];
        l.Chaine(c.m_Nom);
        c.m_CodeInsee = l.Entier();
        // m_Rang is not stored; it is rebuilt as the line index.
        c.m_Rang = i;
        c.m_AncienNom = l.Entier() != 0;
    }
    CDepartements& d = g.m_departements;
    d.m_NbEntrees = l.Nombre(NB_ENTREES_DEPARTEMENTS_MAX);
    // Example: a count of 97 must come with a length of 100, and a count of 120 with a length of
    // 120; anything else is refused before the array is allocated.
    const int longueur = l.Nombre(std::max(NB_ENTREES_DEPARTEMENTS_MAX, NB_ENTREES_DEPARTEMENTS_MIN));
    // Le tableau a exactement la longueur que son compte demande : jamais un
    // compte plus grand que le tableau.
    if (longueur != std::max(d.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN)) return false;
    d.m_Departements = longueur > 0 ? std::make_unique<CDepartement[]>(static_cast<std::size_t>(longueur)) : nullptr;
    for (int k = 0; k < longueur && l.Valide(); ++k) {
        l.Chaine(d.m_Departements[k].m_Nom);
        d.m_Departements[k].m_Champ3 = l.Entier();
        d.m_Departements[k].m_ChefLieu = l.Entier();
    }
    // If the reader is already invalid, each Entier quietly returns 0; the final Valide check
    // still refuses the image.
    std::vector<CCodesPostaux::CCouple> couples(static_cast<std::size_t>(l.Nombre(NB_COUPLES_POSTAUX_MAX)));
    for (CCodesPostaux::CCouple& c : couples) {
        c.codePostal = l.Entier();
        c.codeInsee = l.Entier();
    }
    g.m_codesPostaux.Remplir(std::move(couples));
    std::vector<CAnciensCodes::CCorrespondance> anciens(static_cast<std::size_t>(l.Nombre(NB_COMMUNES_MAX)));
    for (CAnciensCodes::CCorrespondance& c : anciens) {
        c.codeAncien = l.Entier();
        c.codeInsee = l.Entier();
    }
    g.m_anciensCodes.Remplir(std::move(anciens));
    for (int n = 0; n < NB_CONTOURS && l.Valide(); ++n) {
        CContour& c = g.m_contours[n];
        c.m_Numero = l.Entier();
        l.Chaine(c.m_Nom);
        // The bound keeps every point inside the fixed array of 1000.
        c.m_NbPoints = l.Nombre(NB_POINTS_CONTOUR_MAX);
        for (int p = 0; p < c.m_NbPoints; ++p) {
            c.m_Points[p].x = l.Entier();
            c.m_Points[p].y = l.Entier();
        }
        for (double* v : {&c.m_Longitude, &c.m_Latitude, &c.m_X, &c.m_Y, &c.m_Z}) *v = l.Reel();
    }
    // Une image entière n'est gardée que si ses tables pourraient venir des
    // lecteurs des fichiers texte ; sinon ceux-ci les relisent.
    return l.Valide() && l.Fini() && TablesPlausibles(g);
}

// The checksum of all bytes before the last 8 is written over those last 8, in place; a buffer
// shorter than 8 bytes is left as it is.
void SignerImage(std::string& octets)
{
    if (octets.size() < TAILLE_SOMME) return;
    const std::uint64_t somme = SommeControle(octets.data(), octets.size() - TAILLE_SOMME);
    std::memcpy(octets.data() + octets.size() - TAILLE_SOMME, &somme, TAILLE_SOMME);
}
