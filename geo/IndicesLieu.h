#pragma once
// Les indices qu'un lieu donne sur lui-même, lus dans toutes ses parties : les
// noms qu'il peut porter, ses codes à cinq chiffres (INSEE ou postaux), ses
// départements (numéro, nom actuel ou ancien), ses régions ou provinces, et le
// pays qu'il nomme.
#include <string>
#include <unordered_map>
#include <vector>

#include "geo/PaysEtrangers.h"
#include "records/Capacites.h"

class CCommune;
class CDepartements;
class CLieu;

// Les noms des départements de la table, par clé (voir Cle), avec leur numéro.
class CNomsDepartements {
public:
    explicit CNomsDepartements(const CDepartements& departements);
    // Numéro du département de cette clé, ou 0.
    int Numero(const std::string& cle) const;

private:
    std::unordered_map<std::string, int> m_Numeros;
};

// Un nom que le lieu peut porter, avec ce que sa propre partie dit autour de
// lui (« Boulbon 13 », « Boulbon (13017) », « Moûtiers Savoie »).
struct CNomCandidat {
    std::string texte;              // Windows-1252, tel qu'il sera cherché
    int partie = -1;                // la partie d'où il vient
    bool finDeNom = false;          // derniers mots d'un texte plus long : à confirmer par un département
    bool partieClassee = false;     // sa partie nomme aussi un département, une région ou un pays
    std::vector<int> departements;  // départements lus dans la même partie
    std::vector<int> codes;         // nombres à cinq chiffres lus dans la même partie
    // Posés par le résolveur : la clé du nom, et les communes de ce nom
    // (homonymes compris), cherchées au premier besoin.
    std::string cle;
    mutable std::vector<CCommune*> homonymes;
    mutable bool homonymesLus = false;
};

// Ce qu'une partie entière dit, quand elle n'est pas un nom.
struct CIndicesPartie {
    bool vide = true;
    GenrePays pays = GenrePays::Aucun;  // un pays, l'outre-mer, une subdivision étrangère
    GenrePays paysDansLeTexte = GenrePays::Aucun;  // un pays au bout d'un nom (« Furnes Belgique »)
    std::vector<int> departements;      // numéro, nom ou ancien nom de département
    std::vector<int> region;            // départements d'une région ou d'une province
    int code = 0;                       // nombre à cinq chiffres (INSEE ou postal), 0 sinon
    bool porteNom = false;              // la partie peut porter le nom de la commune
};

struct CIndicesLieu {
    CIndicesPartie parties[NB_CHAMPS_LIEU];
    bool classee[NB_CHAMPS_LIEU] = {};  // la partie dit autre chose qu'un nom
    int partieDuNom = -1;   // la première partie non vide : la place habituelle du nom
    int nbParties = 0;      // parties non vides
    std::vector<CNomCandidat> noms;  // dans l'ordre où les essayer

    // Départements nommés par les parties autres que « sauf » (numéros, noms
    // actuels ou anciens) et par le candidat ; ni les codes ni les régions.
    std::vector<int> Departements(int sauf, const CNomCandidat* candidat) const;
    std::vector<int> Regions(int sauf) const;
    // Codes à cinq chiffres de tout le lieu, parties entières puis candidats.
    std::vector<int> Codes() const;
    // Vrai quand une partie (hors de la place du nom d'un lieu de plusieurs
    // parties) nomme un autre pays, l'outre-mer, ou qu'un code est d'outre-mer,
    // ou qu'une partie finit par un autre pays (« Furnes Belgique ») ; faux
    // quand une autre partie nomme pourtant un département français ou la France.
    bool Etranger() const;
    // Vrai quand une partie nomme la France.
    bool France() const;
    // Vrai quand aucune partie ne peut être un nom de commune : le lieu n'est
    // qu'un pays, une région ou une province (« Bretagne », « Allemagne »).
    bool SansNom() const;
};

// Lit ce que dit chaque partie entière du lieu (sans les noms candidats).
CIndicesLieu ExtraireIndices(const CLieu& lieu, const CNomsDepartements& departements);
// Ajoute les noms candidats, avec ce que leur partie dit autour d'eux.
void ExtraireNoms(const CLieu& lieu, const CNomsDepartements& departements, CIndicesLieu& indices);
