#include "geo/ImageGazetteer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <type_traits>

#include "geo/ControleImage.h"
#include "geo/Gazetteer.h"
#include "geo/ImageProjetee.h"
#include "records/FichierTexte.h"

namespace {

constexpr char MAGIQUE[8] = {'K', 'A', 'V', 'R', 'E', 'L', 'R', 'G'};
constexpr std::uint32_t VERSION = 3;
constexpr std::uint32_t ORDRE_OCTETS = 0x01020304;
constexpr std::size_t TAILLE_SOMME = sizeof(std::uint64_t);
constexpr std::size_t TAILLE_EN_TETE = sizeof MAGIQUE + 2 * sizeof(std::uint32_t) + sizeof(std::uint64_t);

// Plus grande image plausible : les tables pleines, chaque nom à sa longueur
// des fichiers texte, et de la marge. Au-delà, le fichier n'est pas lu.
constexpr std::size_t TAILLE_IMAGE_MAX = std::size_t{96} * 1024 * 1024;

// Somme de contrôle FNV-1a prise par mots de huit octets sur quatre voies
// entrelacées (le mot i va à la voie i mod 4, les derniers octets un à un à la
// première), les voies mêlées à la fin : une image tronquée ou abîmée n'est
// pas reprise. Les quatre voies se calculent de front.
std::uint64_t SommeControle(const char* octets, std::size_t taille)
{
    constexpr std::uint64_t PREMIER = 1099511628211ULL;
    constexpr std::uint64_t BASE = 1469598103934665603ULL;
    std::uint64_t h[4] = {BASE, BASE ^ 1, BASE ^ 2, BASE ^ 3};
    constexpr std::size_t BLOC = 4 * sizeof(std::uint64_t);
    std::size_t i = 0;
    for (; i + BLOC <= taille; i += BLOC) {
        std::uint64_t mots[4];
        std::memcpy(mots, octets + i, BLOC);
        for (int v = 0; v < 4; ++v) h[v] = (h[v] ^ mots[v]) * PREMIER;
    }
    for (; i < taille; ++i) h[0] = (h[0] ^ static_cast<unsigned char>(octets[i])) * PREMIER;
    std::uint64_t somme = BASE;
    for (std::uint64_t voie : h) somme = (somme ^ voie) * PREMIER;
    return somme;
}

// Alignement des tableaux de lignes dans l'image, depuis son premier octet.
constexpr std::size_t ALIGNEMENT = 8;

// Une ligne de la table des communes par code, de taille fixe : la ligne i se
// lit sans parcourir celles d'avant. Le nom est dans le recueil des noms qui
// suit le tableau.
struct CLigneVilleImage {
    std::uint32_t nomDebut;
    std::uint32_t nomLongueur;
    std::int32_t codeInsee, codePostal, champ5, rang;
    double longitude, latitude, x, y, z;
};
static_assert(sizeof(CLigneVilleImage) == 64 && std::is_trivially_copyable_v<CLigneVilleImage>);

// Une ligne de la table des communes par nom (nom normalisé, code, rang).
struct CLigneAlphaImage {
    std::uint32_t nomDebut;
    std::uint32_t nomLongueur;
    std::int32_t codeInsee, rang;
    std::int32_t ancienNom;  // 1 : un nom que la commune ne porte plus, 0 sinon
    std::int32_t reserve;    // nul : les lignes restent alignées sur 8 octets
};
static_assert(sizeof(CLigneAlphaImage) == 24 && std::is_trivially_copyable_v<CLigneAlphaImage>);

// Écriture dans un tampon.
class CEcrivain {
public:
    template <class T>
    void Valeur(T v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const char* p = reinterpret_cast<const char*>(&v);
        m_octets.append(p, sizeof v);
    }
    void Entier(int v) { Valeur<std::int32_t>(v); }
    void Reel(double v) { Valeur(v); }
    void Chaine(const std::string& s)
    {
        Valeur<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
        m_octets += s;
    }
    // Des octets nuls jusqu'au prochain multiple de l'alignement.
    void Aligner()
    {
        while (m_octets.size() % ALIGNEMENT != 0) m_octets.push_back('\0');
    }
    std::string& Octets() { return m_octets; }

private:
    std::string m_octets;
};

// Lecture bornée : toute lecture au-delà de la fin rend le lecteur invalide.
class CLecteur {
public:
    // octets : le contenu à lire ; debutImage : le premier octet de l'image, d'où se comptent les alignements.
    CLecteur(std::string_view octets, const char* debutImage) : m_reste(octets), m_debutImage(debutImage) {}
    bool Valide() const { return m_valide; }
    bool Fini() const { return m_reste.empty(); }
    void Invalider()
    {
        m_valide = false;
        m_reste = {};
    }
    // Saute le bourrage jusqu'au prochain multiple de l'alignement ; il doit être nul.
    void Aligner()
    {
        while (m_valide && static_cast<std::size_t>(m_reste.data() - m_debutImage) % ALIGNEMENT != 0)
            if (Valeur<char>() != '\0') Invalider();
    }
    // Les taille octets suivants, sans copie ; vide et invalide s'ils dépassent la fin.
    std::string_view Bloc(std::size_t taille)
    {
        if (m_reste.size() < taille) {
            Invalider();
            return {};
        }
        const std::string_view bloc = m_reste.substr(0, taille);
        m_reste.remove_prefix(taille);
        return bloc;
    }
    // Le lecteur placé au même point, pour relire plus tard ce qui suit.
    CLecteur Copie() const { return *this; }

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
    const char* m_debutImage;
    bool m_valide = true;
};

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
    return d.m_Departements == nullptr ? 0 : std::max(d.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN);
}

// Une table de communes : son nombre de lignes, le tableau des lignes de
// taille fixe (aligné), puis le recueil de leurs noms.
template <class Ligne, class Remplir>
void EcrireCommunes(CEcrivain& e, const CTableCommunes& communes, int nb, Remplir remplir)
{
    e.Entier(nb);
    e.Aligner();
    std::string recueil;
    for (int i = 0; i < nb; ++i) {
        const CCommune& c = communes[i];
        Ligne ligne{};
        ligne.nomDebut = static_cast<std::uint32_t>(recueil.size());
        ligne.nomLongueur = static_cast<std::uint32_t>(c.m_Nom.size());
        recueil += c.m_Nom;
        remplir(c, ligne);
        e.Valeur(ligne);
    }
    e.Valeur<std::uint32_t>(static_cast<std::uint32_t>(recueil.size()));
    e.Octets() += recueil;
}

// Les lignes d'une table de communes dans l'image projetée, relues une à une.
template <class Ligne>
class CCommunesImage : public CSourceCommunes {
public:
    CCommunesImage(std::shared_ptr<const CImageProjetee> image, const char* lignes, int nb, const char* recueil)
        : m_image(std::move(image)), m_lignes(lignes), m_nb(nb), m_recueil(recueil)
    {
    }
    int NbLignes() const override { return m_nb; }
    int CodeInsee(int i) const override { return Lue(i).codeInsee; }
    std::string_view Nom(int i) const override
    {
        const Ligne l = Lue(i);
        return {m_recueil + l.nomDebut, l.nomLongueur};
    }
    Ligne Lue(int i) const
    {
        Ligne l;
        std::memcpy(&l, m_lignes + static_cast<std::size_t>(i) * sizeof(Ligne), sizeof l);
        return l;
    }

protected:
    std::shared_ptr<const CImageProjetee> m_image;  // garde la projection tant que la table s'en sert
    const char* m_lignes;
    int m_nb;
    const char* m_recueil;
};

class CVillesImage : public CCommunesImage<CLigneVilleImage> {
public:
    using CCommunesImage::CCommunesImage;
    void Remplir(int i, CCommune& c) const override
    {
        const CLigneVilleImage l = Lue(i);
        c.m_Nom.assign(m_recueil + l.nomDebut, l.nomLongueur);
        c.m_CodeInsee = l.codeInsee;
        c.m_CodePostal = l.codePostal;
        c.m_Champ5 = l.champ5;
        c.m_Rang = l.rang;
        c.m_Longitude = l.longitude;
        c.m_Latitude = l.latitude;
        c.m_X = l.x;
        c.m_Y = l.y;
        c.m_Z = l.z;
    }
};

class CAlphaImage : public CCommunesImage<CLigneAlphaImage> {
public:
    using CCommunesImage::CCommunesImage;
    void Remplir(int i, CCommune& c) const override
    {
        const CLigneAlphaImage l = Lue(i);
        c.m_Nom.assign(m_recueil + l.nomDebut, l.nomLongueur);
        c.m_CodeInsee = l.codeInsee;
        c.m_Rang = l.rang;
        c.m_AncienNom = l.ancienNom != 0;
    }
};

// Lit l'en-tête d'une table de communes et vérifie chacune de ses lignes :
// nom dans le recueil et plausible, rang égal à l'indice, code INSEE, et ce
// que verifier demande (ordre des clés, positions).
// Rend la source des lignes, nulle si la table est mal formée.
template <class Source, class Ligne, class Verifier>
std::shared_ptr<const CSourceCommunes> LireCommunes(CLecteur& l, const std::shared_ptr<const CImageProjetee>& image,
                                                    Verifier verifier)
{
    const int nb = l.Nombre(NB_COMMUNES_MAX);
    l.Aligner();
    const std::string_view lignes = l.Bloc(static_cast<std::size_t>(nb) * sizeof(Ligne));
    const std::uint32_t tailleRecueil = l.Valeur<std::uint32_t>();
    const std::string_view recueil = l.Bloc(tailleRecueil);
    if (!l.Valide()) return nullptr;
    auto source = std::make_shared<Source>(image, lignes.data(), nb, recueil.data());
    for (int i = 0; i < nb; ++i) {
        const Ligne ligne = source->Lue(i);
        if (ligne.nomDebut > tailleRecueil || ligne.nomLongueur > tailleRecueil - ligne.nomDebut ||
            !NomPlausible(source->Nom(i)) || ligne.rang != i || !CodePlausible(ligne.codeInsee) ||
            !verifier(*source, i, ligne)) {
            l.Invalider();
            return nullptr;
        }
    }
    return source;
}

// Les contours, dans l'ordre des numéros ; contours nul : seulement vérifiés.
// Faux si la lecture dépasse la fin ou si un contour n'est pas plausible.
bool LireContours(CLecteur& l, CContour* contours)
{
    for (int n = 0; n < NB_CONTOURS && l.Valide(); ++n) {
        CContour ignore;
        CContour& c = contours != nullptr ? contours[n] : ignore;
        c.m_Numero = l.Entier();
        l.Chaine(c.m_Nom);
        c.m_NbPoints = l.Nombre(NB_POINTS_CONTOUR_MAX);
        for (int p = 0; p < c.m_NbPoints; ++p) {
            c.m_Points[p].x = l.Entier();
            c.m_Points[p].y = l.Entier();
        }
        for (double* v : {&c.m_Longitude, &c.m_Latitude, &c.m_X, &c.m_Y, &c.m_Z}) *v = l.Reel();
        if (!ContourPlausible(c)) l.Invalider();
    }
    return l.Valide();
}

bool LireImage(CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
               const std::shared_ptr<const CImageProjetee>& image)
{
    const std::string_view octets = image->Octets();
    // L'en-tête et la taille d'abord : rien d'autre n'est lu d'une image d'un
    // autre format, d'une autre version ou coupée.
    if (octets.size() < TAILLE_EN_TETE + TAILLE_SOMME || std::memcmp(octets.data(), MAGIQUE, sizeof MAGIQUE) != 0)
        return false;
    CLecteur l(octets.substr(sizeof MAGIQUE, octets.size() - sizeof MAGIQUE - TAILLE_SOMME), octets.data());
    if (l.Valeur<std::uint32_t>() != VERSION || l.Valeur<std::uint32_t>() != ORDRE_OCTETS) return false;
    if (l.Valeur<std::uint64_t>() != octets.size()) return false;
    std::uint64_t somme = 0;
    std::memcpy(&somme, octets.data() + octets.size() - TAILLE_SOMME, TAILLE_SOMME);
    if (SommeControle(octets.data(), octets.size() - TAILLE_SOMME) != somme) return false;

    if (l.Chaine() != dossier) return false;
    const std::uint32_t nbSources = l.Valeur<std::uint32_t>();
    if (!l.Valide() || nbSources != sources.size()) return false;
    for (const CSourceImage& attendue : sources) {
        CSourceImage lue;
        l.Chaine(lue.nom);
        lue.taille = l.Valeur<std::int64_t>();
        lue.date = l.Valeur<std::int64_t>();
        if (!l.Valide() || !(lue == attendue)) return false;
    }

    // Les communes restent dans l'image : chaque ligne est vérifiée ici, et ne
    // sera construite dans la table qu'à son premier usage.
    const auto villes = LireCommunes<CVillesImage, CLigneVilleImage>(
        l, image, [](const CVillesImage& source, int i, const CLigneVilleImage& ligne) {
            // Codes strictement croissants, comme le lecteur du texte les garde.
            return (i == 0 || source.Lue(i - 1).codeInsee < ligne.codeInsee) && CodePlausible(ligne.codePostal) &&
                   PositionPlausible(ligne.longitude, ligne.latitude, ligne.x, ligne.y, ligne.z);
        });
    const auto alpha = LireCommunes<CAlphaImage, CLigneAlphaImage>(
        l, image, [](const CAlphaImage& source, int i, const CLigneAlphaImage& ligne) {
            // Noms en ordre d'octets non signés, les homonymes à la suite.
            return (ligne.ancienNom == 0 || ligne.ancienNom == 1) && ligne.reserve == 0 &&
                   (i == 0 || source.Nom(i - 1).compare(source.Nom(i)) <= 0);
        });
    if (villes == nullptr || alpha == nullptr) return false;

    CDepartements& d = g.m_departements;
    d.m_NbEntrees = l.Nombre(NB_ENTREES_DEPARTEMENTS_MAX);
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
    if (!l.Valide() || !DepartementsPlausibles(d)) return false;
    std::vector<CCodesPostaux::CCouple> couples(static_cast<std::size_t>(l.Nombre(NB_COUPLES_POSTAUX_MAX)));
    for (CCodesPostaux::CCouple& c : couples) {
        c.codePostal = l.Entier();
        c.codeInsee = l.Entier();
    }
    CCodesPostaux codesPostaux;
    codesPostaux.Remplir(std::move(couples));
    if (!l.Valide() || !CodesPostauxPlausibles(codesPostaux)) return false;
    std::vector<CAnciensCodes::CCorrespondance> anciens(static_cast<std::size_t>(l.Nombre(NB_COMMUNES_MAX)));
    for (CAnciensCodes::CCorrespondance& c : anciens) {
        c.codeAncien = l.Entier();
        c.codeInsee = l.Entier();
    }
    // Les contours sont vérifiés maintenant et tracés au premier dessin.
    const CLecteur debutContours = l.Copie();
    if (!LireContours(l, nullptr) || !l.Fini()) return false;

    g.m_villes.m_Communes.Reprendre(villes);
    g.m_villes.m_NbCommunes = villes->NbLignes();
    g.m_villesAlpha.m_Communes.Reprendre(alpha);
    g.m_villesAlpha.m_NbCommunes = alpha->NbLignes();
    g.m_codesPostaux = std::move(codesPostaux);
    g.m_anciensCodes.Remplir(std::move(anciens));
    g.m_contours.Reprendre([image, debutContours](CContour* contours) {
        CLecteur relu = debutContours;
        LireContours(relu, contours);
    });
    return true;
}

}  // namespace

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
    const std::size_t placeTaille = e.Octets().size();
    e.Valeur<std::uint64_t>(0);  // taille du fichier entier, posée à la fin
    EcrireSources(e, dossier, sources);

    EcrireCommunes<CLigneVilleImage>(e, g.m_villes.m_Communes, g.m_villes.m_NbCommunes,
                                     [](const CCommune& c, CLigneVilleImage& l) {
                                         l.codeInsee = c.m_CodeInsee;
                                         l.codePostal = c.m_CodePostal;
                                         l.champ5 = c.m_Champ5;
                                         l.rang = c.m_Rang;
                                         l.longitude = c.m_Longitude;
                                         l.latitude = c.m_Latitude;
                                         l.x = c.m_X;
                                         l.y = c.m_Y;
                                         l.z = c.m_Z;
                                     });
    EcrireCommunes<CLigneAlphaImage>(e, g.m_villesAlpha.m_Communes, g.m_villesAlpha.m_NbCommunes,
                                     [](const CCommune& c, CLigneAlphaImage& l) {
                                         l.codeInsee = c.m_CodeInsee;
                                         l.rang = c.m_Rang;
                                         l.ancienNom = c.m_AncienNom ? 1 : 0;
                                     });
    const CDepartements& d = g.m_departements;
    e.Entier(d.m_NbEntrees);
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
    const std::uint64_t taille = e.Octets().size() + sizeof(std::uint64_t);
    std::memcpy(e.Octets().data() + placeTaille, &taille, sizeof taille);
    e.Valeur(SommeControle(e.Octets().data(), e.Octets().size()));

    // Écrite à part puis renommée : une autre instance ne lit jamais une image à moitié écrite.
    return RemplacerFichier(cheminImage, e.Octets()).empty();
}

bool LireImageGazetteer(CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
                        const std::string& cheminImage)
{
    const std::shared_ptr<const CImageProjetee> image = CImageProjetee::Ouvrir(cheminImage, TAILLE_IMAGE_MAX);
    return image != nullptr && LireImage(g, dossier, sources, image);
}

bool LireOctetsImage(CGazetteer& g, const std::string& dossier, const std::vector<CSourceImage>& sources,
                     std::string_view octets)
{
    return LireImage(g, dossier, sources, CImageProjetee::Copier(octets));
}

void SignerImage(std::string& octets)
{
    if (octets.size() < TAILLE_SOMME) return;
    const std::uint64_t somme = SommeControle(octets.data(), octets.size() - TAILLE_SOMME);
    std::memcpy(octets.data() + octets.size() - TAILLE_SOMME, &somme, TAILLE_SOMME);
}
