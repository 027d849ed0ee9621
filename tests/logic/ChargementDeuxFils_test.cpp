// Le chargement sur deux fils (lignes préparées sur un second fil, lieux
// résolus pendant le calcul des dates) rend ce que rend le chargement sur un
// seul fil : mêmes messages dans le même ordre, mêmes communes, même index
// des événements, mêmes trois rapports (écrits en UTF-8), mêmes bornes de la
// réglette.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/logic/CSessionKavrel.h"
#include "geo/CCommune.h"
#include "support/DossierTemporaire.h"
#include "support/RetourEnregistreur.h"

namespace {

namespace fs = std::filesystem;

const fs::path CHEMIN_EXEMPLE = fs::path(KAVREL_FIXTURES) / ".." / ".." / "examples" / "famille-bretonne.ged";

// Tout ce qu'un chargement laisse voir, écrit en texte.
std::string Charger(const std::string& contenu, ModeFils mode)
{
    const DossierTemporaire dossier;
    const std::string chemin = dossier.Ecrire("genealogie.ged", contenu);
    RetourEnregistreur retour;
    const HorlogeFixe horloge(InstantDe(2026, 12, 14));
    CSessionKavrel session(retour, horloge);
    EXPECT_TRUE(session.Charger(KAVREL_DONNEES).empty());
    session.m_modeFils = mode;
    const CResultatChargement resultat = session.ChargerFichier(chemin);

    std::ostringstream s;
    s << static_cast<int>(resultat.issue) << ' ' << resultat.anneeMin << ' ' << resultat.anneeMax << '\n';
    for (const auto& m : retour.m_messages) s << "[" << m.titre << "]\n" << m.texte << '\n';
    for (int i = 0; i < session.m_NbLieux; ++i) {
        const CLieu& lieu = session.m_lieux[i];
        s << "L " << lieu.Texte() << " | " << (lieu.m_Commune ? lieu.m_Commune->m_CodeInsee : -1) << ' '
          << lieu.m_Methode << '\n';
    }
    for (int i = 0; i < session.m_NbEvenements; ++i) {
        const CEvenement& e = *session.m_ordreEvenements[i];
        s << "O " << (&e - session.m_evenements.get()) << ' ' << e.m_Date.Texte() << ' ' << e.m_Date.m_Date << ' '
          << (e.m_Lieu ? e.m_Lieu - session.m_lieux.get() : -1) << '\n';
    }
    for (const char* rapport : {"DatesIncoherentes.txt", "LieuxIndetermines.txt", "LieuxEtrangers.txt"})
        s << "== " << rapport << '\n' << LireOctets(dossier.Fichier(rapport));
    return s.str();
}

void ComparerLesDeuxChemins(const std::string& contenu)
{
    const std::string unSeul = Charger(contenu, ModeFils::UnSeul);
    EXPECT_EQ(Charger(contenu, ModeFils::DeuxToutPrepare), unSeul);
    EXPECT_EQ(Charger(contenu, ModeFils::Deux), unSeul);
    // Un seul fil pour un petit fichier quand rien n'est imposé.
    if (contenu.size() < TAILLE_DEUX_FILS) EXPECT_EQ(Charger(contenu, ModeFils::SelonTaille), unSeul);
}

std::string Genere(const std::string& arguments)
{
    const DossierTemporaire dossier;
    const std::string chemin = dossier.Fichier("genere.ged");
    const std::string commande = "python3 " KAVREL_OUTILS "/generer_gedcom.py " + arguments + " -o " + chemin;
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
    return LireOctets(chemin);
}

TEST(ChargementDeuxFils, ExempleLivre)
{
    ComparerLesDeuxChemins(LireOctets(CHEMIN_EXEMPLE.string()));
}

TEST(ChargementDeuxFils, DateIncoherenteNommeSaCommune)
{
    const std::string contenu = LireOctets(std::string(KAVREL_FIXTURES) + "/dates/naissance_incoherente.ged");
    const std::string unSeul = Charger(contenu, ModeFils::UnSeul);
    ASSERT_NE(unSeul.find("NAISSANCE de Jean MARTIN \xC3\xA0 Brest le "), std::string::npos) << unSeul;
    EXPECT_EQ(Charger(contenu, ModeFils::Deux), unSeul);
}

// Fichiers du générateur, avec en plus des lieux qu'aucune commune ne
// reconnaît, des lieux étrangers et une boucle de parenté.
TEST(ChargementDeuxFils, GenealogiesGenerees)
{
    const std::string ajouts =
        "0 @I900001@ INDI\n1 NAME Ailleurs /Personne/\n1 BIRT\n2 DATE 1850\n"
        "2 PLAC Nulle-Part-sur-Rien, 99999, Inconnu, France\n1 DEAT\n2 DATE 1910\n2 PLAC Gen\xC3\xA8ve, Suisse\n";
    for (const std::string arguments : {"3000 --graine 3", "2500 --graine 11 --familles 1400 --boucle"}) {
        SCOPED_TRACE(arguments);
        std::string contenu = Genere(arguments);
        const std::size_t fin = contenu.rfind("0 TRLR");
        contenu.insert(fin == std::string::npos ? contenu.size() : fin, ajouts);
        ComparerLesDeuxChemins(contenu);
    }
}

}  // namespace
