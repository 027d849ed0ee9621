// Le film écrit puis relu par libavformat : codec, taille, cadence, durée et
// nombre d'images ; une image du milieu d'un événement comparée à l'image PNG
// du même événement ; la période choisie ; les échecs ne laissent aucun fichier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "support/DossierTemporaire.h"
#include "LectureVideo.h"
#include "app/logic/CSessionKavrel.h"
#include "film/Film.h"
#include "film/SurfaceImage.h"
#include "ports/Horloge.h"

namespace {

namespace fs = std::filesystem;

// Les fichiers du dossier, noms cachés compris (fichiers provisoires).
std::vector<std::string> Contenu(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// La petite famille de Quimper chargée par le vrai enchaînement dans un
// dossier temporaire ; les films s'écrivent dans son sous-dossier « sortie ».
class Film : public ::testing::Test {
protected:
    RetourMuet retour;
    HorlogeFixe horloge{InstantDe(2026, 1, 1)};
    std::unique_ptr<CSessionKavrel> session;
    DossierTemporaire dossier;
    fs::path sortie{dossier.Fichier("sortie")};

    void SetUp() override
    {
        fs::create_directories(sortie);
        const std::string ged = dossier.Fichier("famille.ged");
        fs::copy_file(fs::path(KAVREL_FIXTURES) / "fenetre" / "famille_quimper.ged", ged);
        session = std::make_unique<CSessionKavrel>(retour, horloge);
        ASSERT_TRUE(session->Charger(KAVREL_DONNEES).empty());
        ASSERT_EQ(session->ChargerFichier(ged).issue, IssueChargement::Termine);
    }

    // Petite image : les tests restent rapides ; zoom sur le Finistère pour
    // que les étiquettes et les repères comptent dans la comparaison.
    COptionsFilm Options() const
    {
        COptionsFilm o;
        o.largeur = 320;
        o.hauteur = 240;
        o.imagesParSeconde = 10;
        o.zoom = 2.0;
        o.decalageX = 0;
        o.decalageY = 200;
        o.carte.familles = o.carte.enfants = o.carte.isoles = o.carte.departements = true;
        o.repere = (fs::path(KAVREL_DONNEES) / "cross.png").string();
        return o;
    }
};

struct CCasFilm {
    const char* nom;
    const char* extension;
    const char* codec;
    double vitesse;
    bool lisibleEtLegende = false;  // cases « Carte lisible » et « Légende »
    // La légende, de taille fixe, couvrirait presque une image de 320 × 240.
    int largeur = 320;
    int hauteur = 240;
};

void PrintTo(const CCasFilm& c, std::ostream* os)
{
    *os << c.nom;
}

const CCasFilm CAS_FILM[] = {
    {"Mp4Vitesse1", ".mp4", "h264", 1},
    {"Mp4Vitesse4", ".mp4", "h264", 4},      // 2,5 images par événement : arrondis cumulés
    {"Mp4Vitesse0_5", ".mp4", "h264", 0.5},  // 20 images par événement
    {"WebmVitesse1", ".webm", "vp9", 1},
    {"WebmVitesse3", ".webm", "vp9", 3},
    {"Mp4LisibleLegende", ".mp4", "h264", 2, true, 800, 600},
};

class FilmParCas : public Film, public ::testing::WithParamInterface<CCasFilm> {};

TEST_P(FilmParCas, LeFichierReluALaDureeLaTailleEtLeCodecAttendus)
{
    const CCasFilm& cas = GetParam();
    COptionsFilm o = Options();
    o.vitesse = cas.vitesse;
    o.carte.lisible = o.carte.legende = cas.lisibleEtLegende;
    o.largeur = cas.largeur;
    o.hauteur = cas.hauteur;
    const std::string chemin = (sortie / (std::string("film") + cas.extension)).string();
    const int n = static_cast<int>(EvenementsDuFilm(*session, std::nullopt, std::nullopt).size());
    ASSERT_GE(n, 8) << "la généalogie de test a trop peu d'événements";

    const CResultatFilm r = ExporterFilm(*session, chemin, o);
    ASSERT_EQ(r.erreur, "");
    EXPECT_EQ(r.nbEvenements, n);

    const std::int64_t attendues = std::llround(n * o.imagesParSeconde / cas.vitesse);
    EXPECT_EQ(r.nbImages, attendues);
    // Une image encodée par événement ; toutes les autres sont des répétitions.
    EXPECT_EQ(r.nbRepetitions, attendues - n);
    const CFilmLu lu = LireFilm(chemin);
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(lu.codec, cas.codec);
    EXPECT_EQ(lu.largeur, cas.largeur);
    EXPECT_EQ(lu.hauteur, cas.hauteur);
    EXPECT_EQ(lu.nbErreursDecodage, 0);
    EXPECT_EQ(lu.nbImages, attendues);
    EXPECT_DOUBLE_EQ(lu.imagesParSeconde, 10);
    EXPECT_NEAR(lu.duree, n / cas.vitesse, 1.0 / o.imagesParSeconde + 1e-9);
    // Rien d'autre dans le dossier : le fichier provisoire a pris son nom.
    EXPECT_EQ(Contenu(sortie), std::vector<std::string>{std::string("film") + cas.extension});
}

// Au milieu de l'événement, l'image est une répétition écrite sans l'encodeur :
// elle doit rendre l'image de l'événement telle que l'export PNG la dessine.
TEST_P(FilmParCas, UneImageDuMilieuDUnEvenementEstCelleDuPng)
{
    const CCasFilm& cas = GetParam();
    COptionsFilm o = Options();
    o.vitesse = cas.vitesse;
    o.carte.lisible = o.carte.legende = cas.lisibleEtLegende;
    o.largeur = cas.largeur;
    o.hauteur = cas.hauteur;
    const std::string chemin = (sortie / (std::string("film") + cas.extension)).string();
    const std::vector<int> positions = EvenementsDuFilm(*session, std::nullopt, std::nullopt);
    const int n = static_cast<int>(positions.size());
    ASSERT_EQ(ExporterFilm(*session, chemin, o).erreur, "");

    for (const int k : {n / 2, n - 1}) {
        const std::int64_t debut = PremiereImage(k, o.vitesse, o.imagesParSeconde);
        const std::int64_t fin = PremiereImage(k + 1, o.vitesse, o.imagesParSeconde);
        ASSERT_GT(fin, debut);
        const int milieu = static_cast<int>((debut + fin - 1) / 2);
        const CFilmLu lu = LireFilm(chemin, {milieu});
        ASSERT_EQ(lu.images.size(), 1u);

        const std::string png = (sortie / ("image" + std::to_string(k) + ".png")).string();
        ASSERT_EQ(ExporterImageFilm(*session, png, positions[k], o), "");
        int l = 0, h = 0;
        const std::vector<std::uint8_t> attendu = LirePng(png, l, h);
        ASSERT_EQ(l, cas.largeur);
        ASSERT_EQ(h, cas.hauteur);
        const double psnr = Psnr(lu.images[0].data(), l * 4, attendu.data(), l * 4, l, h);
        EXPECT_GT(psnr, 35) << "image " << milieu << " de l'événement " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FilmParCas, ::testing::ValuesIn(CAS_FILM),
                         [](const auto& info) { return std::string(info.param.nom); });

// La caméra qui suit l'action : le film a toujours la durée attendue ; elle
// n'encode une image de plus que pendant ses mouvements et se pose entre eux.
TEST_F(Film, LaCameraSuitLActionSansAllongerLeFilm)
{
    COptionsFilm o = Options();
    o.cadrage = CadrageFilm::Suivre;
    const std::string chemin = (sortie / "camera.mp4").string();
    const int n = static_cast<int>(EvenementsDuFilm(*session, std::nullopt, std::nullopt).size());
    const CResultatFilm r = ExporterFilm(*session, chemin, o);
    ASSERT_EQ(r.erreur, "");
    const std::int64_t attendues = std::llround(n * o.imagesParSeconde / o.vitesse);
    EXPECT_EQ(r.nbImages, attendues);
    const std::int64_t encodees = r.nbImages - r.nbRepetitions;
    EXPECT_GE(encodees, n);
    EXPECT_LT(encodees, attendues);
    const CFilmLu lu = LireFilm(chemin);
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(lu.nbImages, attendues);
    EXPECT_EQ(lu.nbErreursDecodage, 0);
    // La vue de la session est rendue telle qu'elle était.
    EXPECT_EQ(session->m_zoom, 0.5);
}

// La famille de Cornouaille de l'exemple, de Douarnenez à Gourin : la caméra
// va de l'une à l'autre, ses images en mouvement alternent avec les images
// posées et leurs répétitions ; le lecteur retrouve chaque image du film.
TEST_F(Film, LaCameraQuiVaEtVientGardeChaqueImage)
{
    const std::string ged = dossier.Fichier("famille-bretonne.ged");
    fs::copy_file(fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged", ged);
    ASSERT_EQ(session->ChargerFichier(ged).issue, IssueChargement::Termine);
    COptionsFilm o = Options();
    o.cadrage = CadrageFilm::Suivre;
    o.vitesse = 4;
    const int n = static_cast<int>(EvenementsDuFilm(*session, std::nullopt, std::nullopt).size());
    const std::int64_t attendues = std::llround(n * o.imagesParSeconde / o.vitesse);
    for (const char* extension : {".mp4", ".webm"}) {
        SCOPED_TRACE(extension);
        const std::string chemin = (sortie / (std::string("cornouaille") + extension)).string();
        const CResultatFilm r = ExporterFilm(*session, chemin, o);
        ASSERT_EQ(r.erreur, "");
        EXPECT_EQ(r.nbImages, attendues);
        // Des images en mouvement (plus d'une par événement), et des répétitions.
        EXPECT_GT(r.nbImages - r.nbRepetitions, n);
        EXPECT_GT(r.nbRepetitions, 0);
        const CFilmLu lu = LireFilm(chemin);
        ASSERT_EQ(lu.erreur, "");
        EXPECT_EQ(lu.nbImages, attendues);
        EXPECT_EQ(lu.nbErreursDecodage, 0);
    }
}

// Deux événements différents ne donnent pas la même image : la comparaison
// précédente ne passerait pas avec n'importe quelle image.
TEST_F(Film, DeuxEvenementsDonnentDesImagesDifferentes)
{
    const COptionsFilm o = Options();
    const std::vector<int> positions = EvenementsDuFilm(*session, std::nullopt, std::nullopt);
    const std::string a = (sortie / "a.png").string(), b = (sortie / "b.png").string();
    ASSERT_EQ(ExporterImageFilm(*session, a, positions.front(), o), "");
    ASSERT_EQ(ExporterImageFilm(*session, b, positions.back(), o), "");
    int l = 0, h = 0;
    const auto pa = LirePng(a, l, h);
    const auto pb = LirePng(b, l, h);
    EXPECT_LT(Psnr(pa.data(), l * 4, pb.data(), l * 4, l, h), 30);
}

struct CCasPeriode {
    const char* nom;
    const char* du;  // AAAA-MM-JJ ou vide
    const char* au;
};

void PrintTo(const CCasPeriode& c, std::ostream* os)
{
    *os << c.nom;
}

Instant Jour(const char* texte)
{
    int a, m, j;
    std::sscanf(texte, "%d-%d-%d", &a, &m, &j);
    return InstantDe(a, m, j);
}

const CCasPeriode CAS_PERIODE[] = {
    {"Tout", "", ""},
    {"DepuisLe", "1860-01-01", ""},
    {"JusquAu", "", "1860-01-01"},
    {"Entre", "1850-01-01", "1880-12-31"},
};

class FilmPeriode : public Film, public ::testing::WithParamInterface<CCasPeriode> {};

// Les événements retenus sont ceux de l'index dont la date tombe du jour
// « du » au jour « au » compris, dans l'ordre ; le film en a autant.
TEST_P(FilmPeriode, LesEvenementsSontCeuxDeLaPeriode)
{
    const CCasPeriode& cas = GetParam();
    std::optional<Instant> du, au;
    if (*cas.du) du = Jour(cas.du);
    if (*cas.au) au = Jour(cas.au);
    std::vector<int> attendues;
    for (int i = 0; i < session->m_NbEvenements; ++i) {
        const CEvenement& e = *session->m_ordreEvenements[i];
        if (e.m_Date.m_Qualite == DATE_INCONNUE) continue;
        const Instant t = e.m_Date.m_Date;
        if ((!du || t >= *du) && (!au || t < *au + 86'400'000)) attendues.push_back(i);
    }
    const std::vector<int> positions = EvenementsDuFilm(*session, du, au);
    EXPECT_EQ(positions, attendues);
    ASSERT_FALSE(positions.empty());
    if (du || au) EXPECT_LT(positions.size(), EvenementsDuFilm(*session, std::nullopt, std::nullopt).size());

    COptionsFilm o = Options();
    o.du = du;
    o.au = au;
    o.vitesse = 5;
    const std::string chemin = (sortie / "periode.mp4").string();
    ASSERT_EQ(ExporterFilm(*session, chemin, o).erreur, "");
    EXPECT_EQ(LireFilm(chemin).nbImages, static_cast<int>(2 * positions.size()));
}

INSTANTIATE_TEST_SUITE_P(Periodes, FilmPeriode, ::testing::ValuesIn(CAS_PERIODE),
                         [](const auto& info) { return std::string(info.param.nom); });

// « du » et « au » le même jour : tous les événements de ce jour, et eux seuls.
TEST_F(Film, LesBornesDeLaPeriodeSontComprises)
{
    const std::vector<int> tout = EvenementsDuFilm(*session, std::nullopt, std::nullopt);
    const Instant t = session->m_ordreEvenements[tout[tout.size() / 2]]->m_Date.m_Date;
    std::size_t ceJourAttendus = 0;
    for (const int i : tout) ceJourAttendus += session->m_ordreEvenements[i]->m_Date.m_Date == t;
    const std::vector<int> ceJour = EvenementsDuFilm(*session, t, t);
    EXPECT_EQ(ceJour.size(), ceJourAttendus);
    for (const int i : ceJour) EXPECT_EQ(session->m_ordreEvenements[i]->m_Date.m_Date, t);
}

struct CCasEchec {
    const char* nom;
    const char* fichier;  // relatif au dossier de sortie
    const char* du;
    const char* au;
    const char* debutMessage;
};

void PrintTo(const CCasEchec& c, std::ostream* os)
{
    *os << c.nom;
}

const CCasEchec CAS_ECHEC[] = {
    {"ExtensionInconnue", "film.avi", "", "", "extension inconnue"},
    {"SansExtension", "film", "", "", "extension inconnue"},
    {"DossierAbsent", "absent/film.mp4", "", "", "impossible d'\xC3\xA9" "crire dans le dossier"},
    // Le « dossier » est un fichier ordinaire : rien ne peut s'y créer, même pour root.
    {"DossierEstUnFichier", "ordinaire.txt/film.mp4", "", "", "impossible d'\xC3\xA9" "crire dans le dossier"},
    {"PeriodeSansEvenement", "film.mp4", "1500-01-01", "1501-01-01", "aucun \xC3\xA9v\xC3\xA9nement"},
    // Un dossier porte le nom du film : refusé avant le premier événement.
    {"DestinationEstUnDossier", "dossier.mp4", "", "", "impossible d'\xC3\xA9" "crire le fichier \xC2\xAB "},
};

class FilmEchec : public Film, public ::testing::WithParamInterface<CCasEchec> {};

// Compte les événements encodés.
class SuiviCompteur : public SuiviFilm {
public:
    int appels = 0;
    bool Avancer(int, int) override
    {
        ++appels;
        return true;
    }
};

TEST_P(FilmEchec, UnMessageEtAucunFichier)
{
    const CCasEchec& cas = GetParam();
    std::ofstream(sortie / "ordinaire.txt") << "x";
    fs::create_directory(sortie / "dossier.mp4");
    COptionsFilm o = Options();
    if (*cas.du) o.du = Jour(cas.du);
    if (*cas.au) o.au = Jour(cas.au);
    const int position = session->m_evenementCourant;
    SuiviCompteur suivi;
    const CResultatFilm r = ExporterFilm(*session, (sortie / cas.fichier).string(), o, &suivi);
    EXPECT_EQ(r.erreur.rfind(cas.debutMessage, 0), 0u) << r.erreur;
    // L'erreur est trouvée avant le long travail de l'encodage.
    EXPECT_EQ(suivi.appels, 0);
    EXPECT_EQ(Contenu(sortie), (std::vector<std::string>{"dossier.mp4", "ordinaire.txt"}));
    EXPECT_EQ(session->m_evenementCourant, position);
}

INSTANTIATE_TEST_SUITE_P(Echecs, FilmEchec, ::testing::ValuesIn(CAS_ECHEC),
                         [](const auto& info) { return std::string(info.param.nom); });

// L'utilisateur annule au troisième événement : ni le film ni son fichier
// provisoire ne restent, et un film déjà là sous ce nom reste intact.
class SuiviAnnulant : public SuiviFilm {
public:
    int appels = 0;
    bool Avancer(int faits, int total) override
    {
        ++appels;
        EXPECT_LE(faits, total);
        return faits < 3;
    }
};

TEST_F(Film, UnExportAnnuleNeLaisseRien)
{
    const fs::path chemin = sortie / "film.mp4";
    std::ofstream(chemin) << "ancien film";
    SuiviAnnulant suivi;
    const CResultatFilm r = ExporterFilm(*session, chemin.string(), Options(), &suivi);
    EXPECT_TRUE(r.annule);
    EXPECT_EQ(suivi.appels, 3);
    EXPECT_EQ(Contenu(sortie), std::vector<std::string>{"film.mp4"});
    std::ifstream f(chemin);
    std::string texte;
    std::getline(f, texte);
    EXPECT_EQ(texte, "ancien film");
}

// Un film ou une image qui remplace un fichier existant lui garde ses droits
// (ici réservés à l'utilisateur) ; un nom de 250 octets, permis, s'écrit.
TEST_F(Film, LeFichierRemplaceGardeSesDroitsEtUnNomLongSEcrit)
{
    const fs::path film = sortie / (std::string(246, 'f') + ".mp4");
    const fs::path image = sortie / "carte.png";
    for (const fs::path& chemin : {film, image}) {
        std::ofstream(chemin) << "ancien";
        fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_EQ(ExporterFilm(*session, film.string(), Options()).erreur, "");
    ASSERT_EQ(ExporterImageFilm(*session, image.string(), 0, Options()), "");
    for (const fs::path& chemin : {film, image}) {
        EXPECT_GT(fs::file_size(chemin), 100u) << chemin.filename();
        EXPECT_EQ(fs::status(chemin).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << chemin.filename();
    }
    EXPECT_EQ(Contenu(sortie).size(), 2u);
}

// Après l'export, la session montre ce qu'elle montrait : position, date,
// marques, vue et commune survolée.
TEST_F(Film, LaSessionRetrouveSonEtat)
{
    session->m_evenementCourant = 3;
    session->m_dateCourante = InstantDe(1855, 3, 1);
    session->m_zoom = 1.25;
    session->m_decalageX = 12;
    session->m_individus[0].m_Marque = true;
    session->m_individus[1].m_Marque = false;
    session->m_villes.m_Communes[5].m_Survol = true;
    ASSERT_EQ(ExporterFilm(*session, (sortie / "f.mp4").string(), Options()).erreur, "");
    EXPECT_EQ(session->m_evenementCourant, 3);
    EXPECT_EQ(session->m_dateCourante, InstantDe(1855, 3, 1));
    EXPECT_EQ(session->m_zoom, 1.25);
    EXPECT_EQ(session->m_decalageX, 12);
    EXPECT_TRUE(session->m_individus[0].m_Marque);
    EXPECT_FALSE(session->m_individus[1].m_Marque);
    EXPECT_TRUE(session->m_villes.m_Communes[5].m_Survol);
}

struct CCasOptions {
    const char* nom;
    int largeur, hauteur, ips;
    double vitesse;
};

void PrintTo(const CCasOptions& c, std::ostream* os)
{
    *os << c.nom;
}

const CCasOptions CAS_OPTIONS_INVALIDES[] = {
    {"LargeurImpaire", 321, 240, 10, 1},
    {"TropPetite", 8, 8, 10, 1},
    {"CadenceNulle", 320, 240, 0, 1},
    {"VitesseNulle", 320, 240, 10, 0},
    {"VitessePlusRapideQueLaCadence", 320, 240, 10, 11},
    // Des millions d'images par événement : refusé, plutôt qu'un film vide
    // ou des gigaoctets.
    {"VitesseInfime", 320, 240, 25, 1e-9},
    {"VitesseSousLeCentieme", 320, 240, 25, 0.009},
    {"VitesseNonFinie", 320, 240, 25, std::numeric_limits<double>::quiet_NaN()},
    {"TropGrande", 7682, 240, 25, 1},
};

class FilmOptionsInvalides : public Film, public ::testing::WithParamInterface<CCasOptions> {};

TEST_P(FilmOptionsInvalides, SontRefuseesSansFichier)
{
    const CCasOptions& cas = GetParam();
    COptionsFilm o = Options();
    o.largeur = cas.largeur;
    o.hauteur = cas.hauteur;
    o.imagesParSeconde = cas.ips;
    o.vitesse = cas.vitesse;
    const CResultatFilm r = ExporterFilm(*session, (sortie / "f.mp4").string(), o);
    EXPECT_FALSE(r.erreur.empty());
    EXPECT_TRUE(Contenu(sortie).empty());
}

INSTANTIATE_TEST_SUITE_P(Options, FilmOptionsInvalides, ::testing::ValuesIn(CAS_OPTIONS_INVALIDES),
                         [](const auto& info) { return std::string(info.param.nom); });

// Chaque événement occupe un nombre entier d'images ; la somme donne la durée
// exacte du film à une image près, quelle que soit la vitesse.
TEST(PremiereImage, LesArrondisNeSAccumulentPas)
{
    for (const double vitesse : {1.0, 3.0, 4.0, 0.3, 7.0}) {
        std::int64_t precedente = 0;
        for (int k = 1; k <= 1000; ++k) {
            const std::int64_t p = PremiereImage(k, vitesse, 25);
            EXPECT_GE(p - precedente, vitesse <= 25 ? 1 : 0);
            precedente = p;
        }
        EXPECT_NEAR(static_cast<double>(precedente), 1000 * 25 / vitesse, 0.5);
    }
}

}  // namespace
