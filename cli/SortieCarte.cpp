// Sortie --carte de kavrel-analyse : la carte telle qu'elle se dessine à une
// date, sans rien de marqué ; ses textes sur la sortie et, avec --svg, son image.
#include "cli/SortieCarte.h"

#include <string>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/CadrageVue.h"
#include "app/logic/Carte.h"
#include "app/logic/SurfaceSvg.h"
#include "cli/ChargementModuleFilm.h"
#include "cli/OptionsAnalyse.h"
#include "geo/DossierDonnees.h"
#include "records/Encodage.h"
#include "records/FichierTexte.h"

namespace {

// Taille de l'image : à peu près celle du panneau de la carte dans une
// fenêtre de 1280 × 1024 pixels.
constexpr int LARGEUR_SVG = 1270;
constexpr int HAUTEUR_SVG = 870;

// Surface qui ne dessine rien : sans --svg, seuls les comptes servent. Avec
// --png, elle a la taille de l'image, pour que les communes écrites soient
// celles de l'image.
class SurfaceMuette : public SurfaceDessin {
public:
    SurfaceMuette() = default;
    SurfaceMuette(int largeur, int hauteur) : m_largeur(largeur), m_hauteur(hauteur) {}
    int Largeur() const override { return m_largeur; }
    int Hauteur() const override { return m_hauteur; }
    void Effacer() override {}
    void Polygone(const PointCarte*, int, double, int, int, Couleur) override {}
    void Texte(const std::string&, int, int, Couleur, int) override {}
    void Ligne(int, int, int, int, Couleur, int) override {}
    void Repere(int, int) override {}

private:
    int m_largeur = 1 << 30;  // sans limite, comme toute surface par défaut
    int m_hauteur = 1 << 30;
};

void Imprimer(std::FILE* sortie, const std::string& cp1252)
{
    const std::string utf8 = Cp1252VersUtf8(cp1252);
    std::fwrite(utf8.data(), 1, utf8.size(), sortie);
}

}  // namespace

CVueCarte VueDeLaCarte(const CSessionKavrel& session, const COptionsAnalyse& options)
{
    const CVueCarte donnee{options.zoom, options.decalageX, options.decalageY};
    if (options.vueDonnee) return donnee;
    // L'image PNG cadre la famille ; le SVG seul garde la vue de départ.
    std::optional<CadrageFilm> cadrage = options.cadrage;
    if (!cadrage && !options.png.empty()) cadrage = CadrageFilm::Famille;
    if (!cadrage) return donnee;
    const bool png = !options.png.empty();
    const int largeur = png ? options.largeur.value_or(LARGEUR_SVG) : LARGEUR_SVG;
    const int hauteur = png ? options.hauteur.value_or(HAUTEUR_SVG) : HAUTEUR_SVG;
    // Une image seule n'a pas de mouvement : suivre cadre la famille.
    if (*cadrage == CadrageFilm::France) return VueFrance(session, largeur, hauteur);
    return VueFamille(session, largeur, hauteur);
}

std::string CheminRepere(const COptionsAnalyse& options)
{
    const std::string donnees = options.donnees.empty() ? TrouverDossierDonnees() : options.donnees;
    return CheminDans(donnees, "cross.png");
}

COptionsCarte CasesDe(const COptionsAnalyse& options)
{
    COptionsCarte cases;
    cases.familles = options.familles;
    cases.enfants = options.enfants;
    cases.isoles = options.isoles;
    cases.departements = options.departements;
    cases.lisible = options.lisible;
    cases.legende = options.legende;
    // Les images et le film portent l'échelle, comme la fenêtre.
    cases.echelle = !options.png.empty() || !options.film.empty();
    return cases;
}

int ImprimerCarte(CSessionKavrel& session, const COptionsAnalyse& options, std::FILE* sortie)
{
    // Rien de marqué : aucun événement n'est à l'écran.
    if (session.EstAllouee()) {
        for (int i = 0; i < session.m_NbIndividus; ++i) session.m_individus[i].m_Marque = false;
        for (int i = 0; i < session.m_NbUnions; ++i) session.m_unions[i].m_Marque = false;
    }
    session.m_dateCourante = *options.carte;
    PoserVue(session, VueDeLaCarte(session, options));

    const COptionsCarte cases = CasesDe(options);

    int population = 0;
    std::string erreurImage;
    const std::string repere = CheminRepere(options);
    if (options.svg.empty() && !options.png.empty()) {
        SurfaceMuette muette(options.largeur.value_or(LARGEUR_SVG), options.hauteur.value_or(HAUTEUR_SVG));
        population = DessinerCarte(session, muette, cases);
    } else if (options.svg.empty()) {
        SurfaceMuette muette;
        population = DessinerCarte(session, muette, cases);
    } else {
        SurfaceSvg svg(LARGEUR_SVG, HAUTEUR_SVG);
        svg.ChargerRepere(repere);
        population = DessinerCarte(session, svg, cases);
        erreurImage = svg.Ecrire(options.svg);
    }
    // Même carte en PNG, à la taille du SVG sauf --taille.
    if (erreurImage.empty() && !options.png.empty()) {
        if (const CModuleFilm* module = ModuleFilm(erreurImage))
            erreurImage = module->exporterImageCarte(session, options.png, options.largeur.value_or(LARGEUR_SVG),
                                                     options.hauteur.value_or(HAUTEUR_SVG), cases, repere);
    }

    Imprimer(sortie, "Population\t" + std::to_string(population) + '\n');
    for (const int i : session.m_communesSurCarte) Imprimer(sortie, TexteCommune(session.m_villes.m_Communes[i]) + '\n');

    if (!erreurImage.empty()) {
        std::fprintf(stderr, "kavrel-analyse : %s\n", erreurImage.c_str());
        return 2;
    }
    return 0;
}
