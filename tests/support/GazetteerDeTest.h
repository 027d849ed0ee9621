#pragma once
// Petits répertoires géographiques et lieux construits en code pour les tests
// des lieux, sans les fichiers de données réels.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geo/Gazetteer.h"
#include "records/CLieu.h"

struct CommuneDeTest {
    std::string nom;  // nom tel qu'écrit (Windows-1252), normalisé pour la liste alphabétique
    int codeInsee = 0;
    int codePostal = 0;
    int population = 0;  // colonne 5 : non nulle pour une commune actuelle
};

// Remplit les deux tables de communes : m_villes rangée par code INSEE,
// m_villesAlpha par nom normalisé (octets non signés, le plus court d'abord) ;
// des homonymes gardent entre eux l'ordre de la liste donnée. m_Rang est posé.
void RemplirCommunes(CGazetteer& gazetteer, const std::vector<CommuneDeTest>& communes);

// Table des départements indexée par numéro (entrée 0 et numéros absents vides).
void RemplirDepartements(CGazetteer& gazetteer, const std::vector<std::pair<int, std::string>>& departements);

// Une table de lieux : une ligne par lieu, ses parties dans l'ordre (dix au plus).
std::unique_ptr<CLieu[]> CreerLieux(const std::vector<std::vector<std::string>>& lieux);

// Garde les six indices de disposition et les rend à la sortie de portée.
class CSauvegardeDisposition {
public:
    CSauvegardeDisposition();
    ~CSauvegardeDisposition();
    CSauvegardeDisposition(const CSauvegardeDisposition&) = delete;
    CSauvegardeDisposition& operator=(const CSauvegardeDisposition&) = delete;

private:
    int m_Indices[6];
};

// Le répertoire réel de data/, chargé une fois pour tout le programme de tests ;
// « manquants » reçoit les fichiers absents ou illisibles (vide si tout est lu).
const CGazetteer& RepertoireReel(std::vector<std::string>* manquants = nullptr);
