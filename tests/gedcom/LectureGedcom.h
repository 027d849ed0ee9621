#pragma once
// Aides des tests du lecteur GEDCOM : fichiers d'essai et lecture dans des
// tables neuves à pleine capacité.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/RetourEnregistreur.h"
#include "gedcom/CFichierGedcom.h"
#include "records/CGenealogie.h"

inline std::string CheminFixtureGedcom(const std::string& nom)
{
    return std::string(KAVREL_FIXTURES) + "/gedcom/" + nom;
}

// Écrit le contenu, octet pour octet, dans un fichier neuf d'un dossier
// temporaire propre au processus ; rend son chemin.
inline std::string EcrireGedcomTemporaire(const std::string& contenu)
{
    static int compteur = 0;
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("kavrel-tests-gedcom-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const std::filesystem::path chemin = dossier / ("essai" + std::to_string(++compteur) + ".ged");
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin.string();
}

// Tables à pleine capacité prêtées aux lectures des tests : les allouer coûte
// cher, elles sont donc gardées et seuls leurs emplacements utilisés sont remis
// dans leur état par défaut quand elles reviennent.
class CReserveTables {
public:
    static CGenealogie& Prendre()
    {
        auto& libres = Libres();
        if (libres.empty()) {
            auto g = std::make_unique<CGenealogie>();
            g->Allouer();
            libres.push_back(std::move(g));
        }
        CGenealogie* g = libres.back().release();
        libres.pop_back();
        return *g;
    }
    static void Rendre(CGenealogie& g, const CFichierGedcom& gedcom)
    {
        for (int i = 0; i < gedcom.m_NbIndividus; ++i) g.m_individus[i] = CIndividu();
        for (int i = 0; i < gedcom.m_NbUnions; ++i) g.m_unions[i] = CUnion();
        for (int i = 0; i < gedcom.m_NbEvenements; ++i) g.m_evenements[i] = CEvenement();
        for (int i = 0; i < gedcom.m_NbLieux; ++i) g.m_lieux[i] = CLieu();
        Libres().emplace_back(&g);
    }

private:
    static std::vector<std::unique_ptr<CGenealogie>>& Libres()
    {
        static std::vector<std::unique_ptr<CGenealogie>> libres;
        return libres;
    }
};

// Une lecture complète dans des tables dans leur état par défaut, avec son
// retour enregistré.
struct CLectureGedcom {
    CGenealogie& g;
    CFichierGedcom gedcom;
    RetourEnregistreur retour;

    explicit CLectureGedcom(const std::string& chemin) : g(CReserveTables::Prendre())
    {
        gedcom.Lire(chemin, g.m_individus.get(), g.m_unions.get(), g.m_evenements.get(), g.m_lieux.get(), retour);
    }
    ~CLectureGedcom() { CReserveTables::Rendre(g, gedcom); }
    CLectureGedcom(const CLectureGedcom&) = delete;
    CLectureGedcom& operator=(const CLectureGedcom&) = delete;

    const CIndividu& Individu(int i) const { return g.m_individus[i]; }
    const CUnion& Union(int i) const { return g.m_unions[i]; }
    const CEvenement& Evenement(int i) const { return g.m_evenements[i]; }
    const CLieu& Lieu(int i) const { return g.m_lieux[i]; }
};

// Lit un contenu écrit dans un fichier temporaire.
inline std::unique_ptr<CLectureGedcom> LireContenu(const std::string& contenu)
{
    const std::string chemin = EcrireGedcomTemporaire(contenu);
    auto lecture = std::make_unique<CLectureGedcom>(chemin);
    std::error_code erreur;
    std::filesystem::remove(chemin, erreur);
    std::filesystem::remove(std::filesystem::path(chemin).parent_path(), erreur);  // seulement s'il est vide
    return lecture;
}

// Indice de l'emplacement désigné dans sa table, -1 pour aucun.
template <class T>
inline long Indice(const T* p, const T* table)
{
    return p == nullptr ? -1 : static_cast<long>(p - table);
}

// Tout ce que la lecture a rangé, pointeurs écrits en indices.
inline std::string Empreinte(const CGenealogie& g, const CFichierGedcom& lu)
{
    std::ostringstream s;
    s << lu.m_NbIndividus << ' ' << lu.m_NbUnions << ' ' << lu.m_NbEvenements << ' ' << lu.m_NbLieux << ' '
      << lu.m_Ansel << lu.m_Utf8 << '\n';
    const CEvenement* evts = g.m_evenements.get();
    for (int i = 0; i < lu.m_NbIndividus; ++i) {
        const CIndividu& p = g.m_individus[i];
        s << "I " << p.m_Numero << ' ' << p.m_Sexe << " [" << p.m_Nom << "][" << p.m_Prenoms << "]["
          << p.m_Profession << "] " << Indice(p.m_Naissance, evts) << ' ' << Indice(p.m_Bapteme, evts) << ' '
          << Indice(p.m_Deces, evts) << ' ' << Indice(p.m_Sepulture, evts) << ' '
          << Indice(p.m_FamilleParents, g.m_unions.get()) << ' ' << p.m_NumeroFamilleParents << ' '
          << p.m_NbFamilles << ':';
        for (int f = 0; f < p.m_NbFamilles; ++f)
            s << ' ' << p.m_NumerosFamilles[f] << '/' << Indice(p.m_Familles[f], g.m_unions.get());
        s << '\n';
    }
    for (int i = 0; i < lu.m_NbUnions; ++i) {
        const CUnion& u = g.m_unions[i];
        s << "U " << u.m_Numero << ' ' << u.m_Mariage << ' ' << u.m_NbEnfantsDeclares << ' '
          << Indice(u.m_Mari, g.m_individus.get()) << ' ' << Indice(u.m_Femme, g.m_individus.get()) << ' '
          << Indice(u.m_Evenement, evts) << ' ' << u.m_NbEnfants << ':';
        for (int e = 0; e < u.m_NbEnfants; ++e)
            s << ' ' << u.m_NumerosEnfants[e] << '/' << Indice(u.m_Enfants[e], g.m_individus.get());
        s << '\n';
    }
    for (int i = 0; i < lu.m_NbEvenements; ++i) {
        const CEvenement& e = g.m_evenements[i];
        s << "E " << e.m_Type << ' ' << Indice(e.m_Lieu, g.m_lieux.get()) << ' ' << e.m_Date.Texte() << ' '
          << e.m_Date.m_DateMin << ' ' << e.m_Date.m_Date << ' ' << e.m_Date.m_DateMax << ' '
          << (e.m_Sujet != nullptr) << ' ' << int(e.m_DateEcrite.qualite) << ' ' << e.m_DateEcrite.jourDebut << ' '
          << e.m_DateEcrite.jourFin << ' ' << int(e.m_DateEcrite.precisionDebut) << ' '
          << int(e.m_DateEcrite.precisionFin) << ' ' << e.m_DateEcrite.illisible << '\n';
    }
    for (int i = 0; i < lu.m_NbLieux; ++i) s << "L " << g.m_lieux[i].Texte() << '\n';
    return s.str();
}
