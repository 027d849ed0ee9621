// Image du répertoire : reprise, elle donne exactement les tables que les
// lecteurs des fichiers texte remplissent ; elle n'est reprise que si les
// fichiers texte n'ont pas changé et qu'elle est entière, sinon le texte est
// relu (et l'image refaite quand le répertoire est complet).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "geo/Gazetteer.h"
#include "geo/ImageGazetteer.h"
#include "geo/ResolutionTolerante.h"
#include "records/CLieu.h"
#include "support/DossierTemporaire.h"

namespace {

namespace fs = std::filesystem;

// Un réel écrit par ses octets : l'égalité demandée est exacte.
std::string Octets(double v)
{
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    return std::string(b, sizeof v);
}

// Tout ce que le chargement a rempli, lignes au-delà des comptes comprises
// pour les départements et les contours.
std::string Empreinte(const CGazetteer& g)
{
    std::ostringstream s;
    s << "villes " << g.m_villes.m_NbCommunes << '\n';
    for (int i = 0; i < g.m_villes.m_NbCommunes; ++i) {
        const CCommune& c = g.m_villes.m_Communes[i];
        s << c.m_Nom << ';' << c.m_CodeInsee << ';' << c.m_CodePostal << ';' << c.m_Champ5 << ';' << c.m_Rang << ';'
          << Octets(c.m_Longitude) << Octets(c.m_Latitude) << Octets(c.m_X) << Octets(c.m_Y) << Octets(c.m_Z) << '\n';
    }
    s << "alpha " << g.m_villesAlpha.m_NbCommunes << '\n';
    for (int i = 0; i < g.m_villesAlpha.m_NbCommunes; ++i) {
        const CCommune& c = g.m_villesAlpha.m_Communes[i];
        s << c.m_Nom << ';' << c.m_CodeInsee << ';' << c.m_Rang << ';' << c.m_AncienNom << '\n';
    }
    s << "departements " << g.m_departements.m_NbEntrees << '\n';
    const int longueur = std::max(g.m_departements.m_NbEntrees, NB_ENTREES_DEPARTEMENTS_MIN);
    for (int k = 0; k < longueur && g.m_departements.m_Departements != nullptr; ++k) {
        const CDepartement& d = g.m_departements.m_Departements[k];
        s << d.m_Nom << ';' << d.m_Champ3 << ';' << d.m_ChefLieu << '\n';
    }
    s << "codes postaux " << g.m_codesPostaux.NbCouples() << '\n';
    for (const CCodesPostaux::CCouple& c : g.m_codesPostaux.Couples()) s << c.codePostal << ':' << c.codeInsee << ' ';
    s << '\n';
    s << "anciens codes " << g.m_anciensCodes.NbCodes() << '\n';
    for (const CAnciensCodes::CCorrespondance& c : g.m_anciensCodes.Correspondances())
        s << c.codeAncien << ':' << c.codeInsee << ' ';
    s << '\n';
    for (int n = 0; n < NB_CONTOURS; ++n) {
        const CContour& c = g.m_contours[n];
        s << "contour " << c.m_Numero << ';' << c.m_Nom << ';' << c.m_NbPoints << ';';
        for (int p = 0; p < c.m_NbPoints; ++p) s << c.m_Points[p].x << ',' << c.m_Points[p].y << ' ';
        s << Octets(c.m_Longitude) << Octets(c.m_Latitude) << Octets(c.m_X) << Octets(c.m_Y) << Octets(c.m_Z) << '\n';
    }
    return s.str();
}

void Ajouter(const std::string& chemin, const std::string& texte)
{
    std::ofstream(chemin, std::ios::binary | std::ios::app) << texte;
}

// Copie des données livrées dans un dossier temporaire, que les cas modifient.
class ImageGazetteer : public ::testing::Test {
protected:
    DossierTemporaire temporaire;
    std::string donnees = temporaire.Fichier("donnees");
    std::string images = temporaire.Fichier("images");

    void SetUp() override { fs::copy(KAVREL_DONNEES, donnees, fs::copy_options::recursive); }

    // Un chargement dans un répertoire neuf ; rend l'empreinte et dit d'où il vient.
    std::string Charger(bool& depuisImage, std::vector<std::string>* manquants = nullptr)
    {
        auto g = std::make_unique<CGazetteer>();
        const std::vector<std::string> absents = g->ChargerAvecImage(donnees, images);
        if (manquants != nullptr) *manquants = absents;
        depuisImage = g->m_depuisImage;
        return Empreinte(*g);
    }

    std::string CheminImage() const
    {
        for (const auto& f : fs::directory_iterator(images))
            if (f.path().extension() == ".img") return f.path().string();
        return {};
    }
};

TEST_F(ImageGazetteer, ReprendExactementLesTablesDuTexte)
{
    auto texte = std::make_unique<CGazetteer>();
    ASSERT_TRUE(texte->Charger(donnees).empty());
    const std::string attendu = Empreinte(*texte);
    ASSERT_GT(texte->m_villes.m_NbCommunes, 30000);
    ASSERT_GT(texte->m_codesPostaux.NbCouples(), 30000);
    ASSERT_GT(texte->m_anciensCodes.NbCodes(), 1000);

    bool depuisImage = true;
    EXPECT_EQ(Charger(depuisImage), attendu);
    EXPECT_FALSE(depuisImage);  // pas encore d'image : le texte est lu, l'image faite
    ASSERT_FALSE(CheminImage().empty());

    EXPECT_EQ(Charger(depuisImage), attendu);
    EXPECT_TRUE(depuisImage);
    // Les recherches donnent les mêmes communes.
    auto repris = std::make_unique<CGazetteer>();
    repris->ChargerAvecImage(donnees, images);
    ASSERT_TRUE(repris->m_depuisImage);
    EXPECT_TRUE(repris->Avertissements().empty());
    const CCommune* quimper = repris->m_villes.Chercher(29232);
    ASSERT_NE(quimper, nullptr);
    EXPECT_EQ(quimper->m_Nom, texte->m_villes.Chercher(29232)->m_Nom);
    ASSERT_NE(repris->m_villesAlpha.Chercher("QUIMPER"), nullptr);
    EXPECT_EQ(repris->m_villesAlpha.Chercher("QUIMPER")->m_CodeInsee, 29232);
}

// Reprise de l'image : aucune commune n'est construite avant d'être cherchée,
// une recherche ne construit que la ligne trouvée, et les contours attendent
// le premier dessin.
TEST_F(ImageGazetteer, LaRepriseNeConstruitQueCeQuiSert)
{
    bool depuisImage = true;
    Charger(depuisImage);  // fait l'image
    auto g = std::make_unique<CGazetteer>();
    ASSERT_TRUE(g->ChargerAvecImage(donnees, images).empty());
    ASSERT_TRUE(g->m_depuisImage);
    EXPECT_EQ(g->m_villes.m_Communes.NbConstruites(), 0);
    EXPECT_EQ(g->m_villesAlpha.m_Communes.NbConstruites(), 0);
    EXPECT_FALSE(g->m_contours.Construits());

    ASSERT_NE(g->m_villes.Chercher(29232), nullptr);
    EXPECT_EQ(g->m_villes.m_Communes.NbConstruites(), 1);
    EXPECT_EQ(g->m_villes.Chercher(99999), nullptr);  // absent : rien de plus
    EXPECT_EQ(g->m_villes.m_Communes.NbConstruites(), 1);
    ASSERT_NE(g->m_villesAlpha.Chercher("QUIMPER"), nullptr);
    EXPECT_EQ(g->m_villesAlpha.m_Communes.NbConstruites(), 1);

    EXPECT_EQ(g->m_contours[29].m_Numero, 29);
    EXPECT_GT(g->m_contours[29].m_NbPoints, 0);
    EXPECT_TRUE(g->m_contours.Construits());
}

// Des lieux que le résolveur tolérant lit par toutes ses règles (anciens noms,
// noms d'autres langues, régions, noms raccourcis, codes) : le répertoire
// repris de l'image, dont les lignes ne sont construites qu'à leur premier
// usage, les situe exactement comme celui lu des fichiers texte.
TEST_F(ImageGazetteer, LeResolveurSitueLesMemesCommunesQueDepuisLeTexte)
{
    const std::vector<std::vector<std::string>> lieux = {
        {"Fontevraud"},                         // seule commune de France à commencer ainsi
        {"Bourbonne"},
        {"Plougastel", "France"},
        {"Saint-Pol", "France"},                // plusieurs : indéterminé
        {"Vic", "Cantal"},                      // raccourci dans son département
        {"Kerfeunteun", "Finist\xE8re"},        // ancien nom
        {"Ch\xE2teau-du-Loir", "72071", "Sarthe"},
        {"Rheims"},                             // autre langue
        {"Domfront", "Normandy"},               // région anglaise
        {"Tarascon Sainte-Marthe (13108)"},
        {"Quimperl\xE9 (29233)"},
        {"Bruges", "Flanders"},                 // étranger
    };
    auto texte = std::make_unique<CGazetteer>();
    ASSERT_TRUE(texte->Charger(donnees).empty());
    bool depuisImage = false;
    Charger(depuisImage);  // fait l'image
    auto image = std::make_unique<CGazetteer>();
    ASSERT_TRUE(image->ChargerAvecImage(donnees, images).empty());
    ASSERT_TRUE(image->m_depuisImage);
    const CResolveurTolerant parTexte(*texte, false);
    const CResolveurTolerant parImage(*image, false);
    int situes = 0;
    for (const std::vector<std::string>& parties : lieux) {
        CLieu lieu;
        for (std::size_t c = 0; c < parties.size(); ++c) lieu.m_Champs[c] = parties[c];
        SCOPED_TRACE(lieu.Texte());
        const CDecisionLieu attendue = parTexte.Resoudre(lieu);
        const CDecisionLieu reprise = parImage.Resoudre(lieu);
        EXPECT_EQ(reprise.methode, attendue.methode);
        ASSERT_EQ(reprise.commune == nullptr, attendue.commune == nullptr);
        if (attendue.commune == nullptr) continue;
        EXPECT_EQ(reprise.commune->m_CodeInsee, attendue.commune->m_CodeInsee);
        ++situes;
    }
    EXPECT_GE(situes, 9);
    // Le nom raccourci, que seule une lecture par le début des noms trouve.
    CLieu fontevraud;
    fontevraud.m_Champs[0] = "Fontevraud";
    ASSERT_NE(parImage.Resoudre(fontevraud).commune, nullptr);
    EXPECT_EQ(parImage.Resoudre(fontevraud).commune->m_CodeInsee, 49140);
}

struct CasChangement {
    const char* nom;
    // Change les données ou l'image après la première lecture (qui a fait l'image).
    std::function<void(const std::string& donnees, const std::string& image)> changer;
};

class ImageGazetteerChangement : public ImageGazetteer, public ::testing::WithParamInterface<CasChangement> {};

TEST_P(ImageGazetteerChangement, LeTexteEstReluEtLImageRefaite)
{
    bool depuisImage = true;
    Charger(depuisImage);
    ASSERT_FALSE(depuisImage);
    const std::string image = CheminImage();
    ASSERT_FALSE(image.empty());

    GetParam().changer(donnees, image);

    auto texte = std::make_unique<CGazetteer>();
    ASSERT_TRUE(texte->Charger(donnees).empty());
    EXPECT_EQ(Charger(depuisImage), Empreinte(*texte));
    EXPECT_FALSE(depuisImage);
    // L'image refaite est reprise la fois suivante, avec les tables du texte changé.
    EXPECT_EQ(Charger(depuisImage), Empreinte(*texte));
    EXPECT_TRUE(depuisImage);
}

void Tronquer(const std::string& chemin, std::uintmax_t taille)
{
    fs::resize_file(chemin, taille);
}

void Vieillir(const std::string& chemin)
{
    fs::last_write_time(chemin, fs::last_write_time(chemin) - std::chrono::hours(24));
}

// Remplace l'image par celle de tables lues du texte puis abîmées, écrite et
// signée comme une vraie : seule la vérification des tables peut la refuser.
void ReecrireImage(const std::string& donnees, const std::string& image, const std::function<void(CGazetteer&)>& abimer)
{
    auto g = std::make_unique<CGazetteer>();
    ASSERT_TRUE(g->Charger(donnees).empty());
    abimer(*g);
    const std::string absolu = fs::absolute(donnees).lexically_normal().string();
    ASSERT_TRUE(EcrireImageGazetteer(*g, absolu, EmpreinteSources(absolu, FichiersRepertoire()), image));
}

// Change les octets de l'image puis recalcule sa somme de contrôle.
void ChangerOctets(const std::string& image, const std::function<void(std::string&)>& changer)
{
    std::string octets;
    {
        std::ifstream f(image, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        octets = o.str();
    }
    changer(octets);
    SignerImage(octets);
    std::ofstream(image, std::ios::binary | std::ios::trunc) << octets;
}

std::string Entiers(std::initializer_list<std::int32_t> valeurs)
{
    std::string octets;
    for (const std::int32_t v : valeurs) octets.append(reinterpret_cast<const char*>(&v), sizeof v);
    return octets;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ImageGazetteerChangement,
    ::testing::Values(
        CasChangement{"departement_ajoute",
                      [](const std::string& d, const std::string&) {
                          Ajouter(d + "/Departements.csv", "Nouveau;x;99;x;99001;\n");
                      }},
        CasChangement{"contour_vieilli", [](const std::string& d, const std::string&) { Vieillir(d + "/kml/29.kml"); }},
        CasChangement{"commune_changee_meme_taille",
                      [](const std::string& d, const std::string&) {
                          // Même taille, autre date : le nom de la dernière commune change d'une lettre.
                          std::string texte;
                          {
                              std::ifstream f(d + "/CommunesParInsee.csv", std::ios::binary);
                              std::ostringstream o;
                              o << f.rdbuf();
                              texte = o.str();
                          }
                          const std::size_t debut = texte.rfind('\n', texte.size() - 2) + 1;
                          texte[debut] = texte[debut] == 'Z' ? 'Y' : 'Z';
                          const auto date = fs::last_write_time(d + "/CommunesParInsee.csv");
                          std::ofstream(d + "/CommunesParInsee.csv", std::ios::binary) << texte;
                          fs::last_write_time(d + "/CommunesParInsee.csv", date + std::chrono::seconds(1));
                      }},
        CasChangement{"image_tronquee",
                      [](const std::string&, const std::string& i) { Tronquer(i, fs::file_size(i) / 2); }},
        CasChangement{"image_vide", [](const std::string&, const std::string& i) { Tronquer(i, 0); }},
        // Images bien signées dont les tables sont fausses : chacune est
        // refusée et le texte relu.
        CasChangement{"codes_hors_ordre",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) {
                              std::swap(g.m_villes.m_Communes[100].m_CodeInsee, g.m_villes.m_Communes[101].m_CodeInsee);
                          });
                      }},
        CasChangement{"noms_hors_ordre",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) {
                              std::swap(g.m_villesAlpha.m_Communes[10].m_Nom, g.m_villesAlpha.m_Communes[20000].m_Nom);
                          });
                      }},
        CasChangement{"coordonnee_non_finie",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_villes.m_Communes[5].m_X = std::nan(""); });
                      }},
        CasChangement{"coordonnee_demesuree",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_villes.m_Communes[5].m_Y = 1e12; });
                      }},
        CasChangement{"point_de_contour_extreme",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_contours[29].m_Points[0].x = INT_MAX; });
                      }},
        CasChangement{"nom_avec_octet_nul",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_villes.m_Communes[3].m_Nom.insert(1, 1, '\0'); });
                      }},
        CasChangement{"code_negatif",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_villes.m_Communes[0].m_CodeInsee = -5; });
                      }},
        CasChangement{"code_postal_nul",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) {
                              std::vector<CCodesPostaux::CCouple> couples(g.m_codesPostaux.Couples().begin(),
                                                                          g.m_codesPostaux.Couples().end());
                              couples.push_back({0, 0});
                              g.m_codesPostaux.Remplir(std::move(couples));
                          });
                      }},
        // Plus de départements annoncés que le tableau n'en porte.
        CasChangement{"departements_au_dela_du_tableau",
                      [](const std::string& d, const std::string& i) {
                          ReecrireImage(d, i, [](CGazetteer& g) { g.m_departements.m_NbEntrees = 77; });
                          ChangerOctets(i, [](std::string& o) {
                              const std::size_t p = o.find(Entiers({77, NB_ENTREES_DEPARTEMENTS_MIN}));
                              ASSERT_NE(p, std::string::npos);
                              const std::string annonce = Entiers({5000});
                              o.replace(p, annonce.size(), annonce);
                          });
                      }},
        CasChangement{"image_abimee",
                      [](const std::string&, const std::string& i) {
                          // Un octet changé au tiers du fichier (inversé : jamais égal à lui-même).
                          std::fstream f(i, std::ios::binary | std::ios::in | std::ios::out);
                          const auto position = static_cast<std::streamoff>(fs::file_size(i) / 3);
                          f.seekg(position);
                          const char octet = static_cast<char>(f.get());
                          f.seekp(position);
                          f.put(static_cast<char>(~octet));
                      }}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ImageGazetteer, UnAutreDossierDeDonneesNeReprendPasLImage)
{
    bool depuisImage = true;
    Charger(depuisImage);
    ASSERT_FALSE(CheminImage().empty());
    const fs::path ailleurs = temporaire.Fichier("ailleurs");
    fs::copy(donnees, ailleurs, fs::copy_options::recursive);
    // Mêmes fichiers, mêmes tailles et mêmes dates : l'image est pourtant celle d'un autre dossier.
    for (const auto& f : fs::recursive_directory_iterator(donnees)) {
        if (f.is_regular_file())
            fs::last_write_time(ailleurs / fs::relative(f.path(), donnees), fs::last_write_time(f.path()));
    }
    auto g = std::make_unique<CGazetteer>();
    EXPECT_TRUE(g->ChargerAvecImage(ailleurs.string(), images).empty());
    EXPECT_FALSE(g->m_depuisImage);
}

TEST_F(ImageGazetteer, UnFichierManquantEstSignaleEtAucuneImageNEstFaite)
{
    fs::remove(donnees + "/kml/07.kml");
    auto texte = std::make_unique<CGazetteer>();
    const std::vector<std::string> attendus = texte->Charger(donnees);
    ASSERT_EQ(attendus, std::vector<std::string>{"kml/07.kml"});

    bool depuisImage = true;
    std::vector<std::string> manquants;
    EXPECT_EQ(Charger(depuisImage, &manquants), Empreinte(*texte));
    EXPECT_EQ(manquants, attendus);
    EXPECT_FALSE(depuisImage);
    EXPECT_FALSE(fs::exists(images) && !CheminImage().empty());
}

TEST_F(ImageGazetteer, DesLignesEcarteesSontRediteesAChaqueDemarrageSansImage)
{
    Ajouter(donnees + "/CommunesParInsee.csv", "ligne sans colonnes\n");
    for (int fois = 0; fois < 2; ++fois) {
        auto g = std::make_unique<CGazetteer>();
        EXPECT_TRUE(g->ChargerAvecImage(donnees, images).empty());
        EXPECT_FALSE(g->m_depuisImage);
        EXPECT_EQ(g->Avertissements().size(), 1u);
    }
    EXPECT_TRUE(!fs::exists(images) || CheminImage().empty());
}

TEST_F(ImageGazetteer, DossierDImagesImpossibleLeTexteSuffit)
{
    // Un fichier ordinaire à la place du dossier des images : rien ne peut y être écrit.
    temporaire.Ecrire("images", "pas un dossier");
    auto texte = std::make_unique<CGazetteer>();
    ASSERT_TRUE(texte->Charger(donnees).empty());
    for (int fois = 0; fois < 2; ++fois) {
        bool depuisImage = true;
        std::vector<std::string> manquants;
        EXPECT_EQ(Charger(depuisImage, &manquants), Empreinte(*texte));
        EXPECT_TRUE(manquants.empty());
        EXPECT_FALSE(depuisImage);
    }
}

TEST(DossierImagesUtilisateur, CacheDuSystemeOuDossierPersonnel)
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string sauve = cache != nullptr ? cache : "";
    setenv("XDG_CACHE_HOME", "/var/cache-essai", 1);
    EXPECT_EQ(DossierImagesUtilisateur(), "/var/cache-essai/kavrel");
    // Un chemin relatif n'est pas un dossier de cache valable : le dossier personnel sert.
    setenv("XDG_CACHE_HOME", "relatif", 1);
    const char* maison = std::getenv("HOME");
    if (maison != nullptr && maison[0] == '/')
        EXPECT_EQ(DossierImagesUtilisateur(), std::string(maison) + "/.cache/kavrel");
    if (cache != nullptr)
        setenv("XDG_CACHE_HOME", sauve.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
