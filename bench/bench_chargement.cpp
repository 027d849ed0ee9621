// Mesures du chargement d'une généalogie : lecture GEDCOM (liens et naissances et
// décès complétés compris), conversion des textes UTF-8 et tri chronologique des
// événements, sur des fichiers synthétiques de 1 000, 10 000 et 60 000 individus.
//
// Les fichiers viennent du dossier nommé par la variable d'environnement
// KAVREL_BENCH_GEDCOM (synthetique-1000.ged, synthetique-10000.ged,
// synthetique-60000.ged) ; sans elle, ils sont produits une fois au démarrage
// par tools/generer_gedcom.py (graine 42) dans un dossier temporaire.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "estimation/OrdreEvenements.h"
#include "gedcom/CFichierGedcom.h"
#include "gedcom/ConversionTextes.h"
#include "ports/Retour.h"
#include "records/CGenealogie.h"

namespace {

constexpr int GRAINE = 42;

// Chemin du fichier synthétique de n individus ; vide s'il n'a pas pu être produit.
const std::string& FichierSynthetique(int n)
{
    static std::map<int, std::string> fichiers;
    auto trouve = fichiers.find(n);
    if (trouve != fichiers.end()) return trouve->second;

    const std::string nom = "synthetique-" + std::to_string(n) + ".ged";
    std::string chemin;
    if (const char* dossier = std::getenv("KAVREL_BENCH_GEDCOM"); dossier != nullptr && *dossier != '\0') {
        chemin = (std::filesystem::path(dossier) / nom).string();
    } else {
        const std::filesystem::path dossierTemporaire =
            std::filesystem::temp_directory_path() / "kavrel-bench-chargement";
        std::error_code erreur;
        std::filesystem::create_directories(dossierTemporaire, erreur);
        chemin = (dossierTemporaire / nom).string();
        const std::string commande = std::string("python3 \"") + KAVREL_SOURCES + "/tools/generer_gedcom.py\" " +
                                     std::to_string(n) + " --graine " + std::to_string(GRAINE) + " -o \"" +
                                     chemin + "\"";
        if (std::system(commande.c_str()) != 0) chemin.clear();
    }
    if (!chemin.empty() && !std::filesystem::exists(chemin)) chemin.clear();
    return fichiers.emplace(n, chemin).first->second;
}

// Copie en UTF-16 petit boutiste, avec sa marque d'ordre, du fichier synthétique
// de n individus (écrite une fois à côté de lui, ou dans le dossier temporaire) ;
// vide si elle n'a pas pu être produite.
const std::string& CopieUtf16(int n)
{
    static std::map<int, std::string> copies;
    auto trouve = copies.find(n);
    if (trouve != copies.end()) return trouve->second;

    const std::string& source = FichierSynthetique(n);
    std::string chemin;
    if (!source.empty()) {
        const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "kavrel-bench-chargement";
        std::error_code erreur;
        std::filesystem::create_directories(dossier, erreur);
        chemin = (dossier / ("synthetique-" + std::to_string(n) + "-utf16.ged")).string();
        const std::string commande =
            "python3 -c \"import sys; t = open(sys.argv[1], encoding='utf-8', newline='').read(); "
            "open(sys.argv[2], 'w', encoding='utf-16-le', newline='').write('\\ufeff' + t)\" \"" + source + "\" \"" +
            chemin + "\"";
        if (std::system(commande.c_str()) != 0 || !std::filesystem::exists(chemin)) chemin.clear();
    }
    return copies.emplace(n, chemin).first->second;
}

// Lecture, puis conversions et tri quand ils sont demandés, dans l'ordre du
// chargement ; l'allocation des tables neuves (et la libération des
// précédentes) reste hors de la mesure.
void MesurerChargement(benchmark::State& etat, bool conversionsEtTri, bool utf16 = false,
                       ModeFils mode = ModeFils::UnSeul)
{
    const int n = static_cast<int>(etat.range(0));
    const std::string& chemin = utf16 ? CopieUtf16(n) : FichierSynthetique(n);
    if (chemin.empty()) {
        etat.SkipWithError("fichier synthétique introuvable");
        return;
    }
    RetourMuet retour;
    CFichierGedcom gedcom;
    gedcom.m_ModeFils = mode;
    CGenealogie genealogie;
    for (auto _ : etat) {
        etat.PauseTiming();
        genealogie.Allouer();
        etat.ResumeTiming();

        gedcom.Lire(chemin, genealogie.m_individus.get(), genealogie.m_unions.get(),
                    genealogie.m_evenements.get(), genealogie.m_lieux.get(), retour);
        if (conversionsEtTri) {
            ConvertirTextes(genealogie.m_individus.get(), gedcom.m_NbIndividus, genealogie.m_lieux.get(),
                            gedcom.m_NbLieux, gedcom.m_Utf8);
            TrierEvenements(genealogie.m_ordreEvenements.get(), gedcom.m_NbEvenements);
        }
        benchmark::ClobberMemory();
    }
    if (!conversionsEtTri) return;
    etat.counters["individus"] = gedcom.m_NbIndividus;
    etat.counters["familles"] = gedcom.m_NbUnions;
    etat.counters["evenements"] = gedcom.m_NbEvenements;
    etat.counters["lieux"] = gedcom.m_NbLieux;
}

void BM_Chargement(benchmark::State& etat)
{
    MesurerChargement(etat, true);
}
BENCHMARK(BM_Chargement)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

// Le même chargement depuis une copie UTF-16 du fichier : le texte est réécrit
// en UTF-8 avant le découpage des lignes.
void BM_ChargementUtf16(benchmark::State& etat)
{
    MesurerChargement(etat, true, true);
}
BENCHMARK(BM_ChargementUtf16)->Arg(60000)->Unit(benchmark::kMillisecond);

// La lecture seule, pour situer la part des conversions et du tri.
void BM_Lecture(benchmark::State& etat)
{
    MesurerChargement(etat, false);
}
BENCHMARK(BM_Lecture)->Arg(60000)->Unit(benchmark::kMillisecond);

// La même lecture sur deux fils : lignes découpées et dates lues d'avance sur
// le second. Temps réel, et temps processeur des deux fils ensemble.
void BM_LectureDeuxFils(benchmark::State& etat)
{
    MesurerChargement(etat, false, false, ModeFils::Deux);
}
BENCHMARK(BM_LectureDeuxFils)->Arg(60000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
