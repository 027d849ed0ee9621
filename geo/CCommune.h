#pragma once
// Une commune du répertoire géographique (une ligne des fichiers de communes).
#include <string>

class CCommune {
public:
    std::string m_Nom;
    int m_CodeInsee = 0;   // code INSEE lu comme entier ; / 1000 donne le département
    int m_CodePostal = 0;
    int m_Champ5 = 0;      // colonne 5 (population), lue mais non utilisée
    int m_Rang = 0;        // dans CVillesAlpha : l'indice de la ligne
    double m_Longitude = 0;  // degrés WGS84 en entrée de la conversion
    double m_Latitude = 0;
    double m_X = 0;  // km, Lambert II étendu, vers l'est
    double m_Y = 0;  // km, Lambert II étendu, vers le nord
    double m_Z = 0;  // valeur de travail de la conversion
    // État d'affichage, propriété de la carte.
    int m_NbLignes = 0;
    int m_CompteUnions = 0;
    int m_CompteEnfants = 0;
    int m_CompteIsoles = 0;
    bool m_Marque = false;
    bool m_Survol = false;
    bool m_Replie = false;
    // Dans CVillesAlpha : un nom que la commune ne porte plus (ancienne
    // commune, commune déléguée ou associée, ancien nom).
    bool m_AncienNom = false;

    virtual ~CCommune() = default;

    // WGS84 (m_Longitude, m_Latitude) vers Lambert II étendu (m_X, m_Y) en km.
    void ConvertirCoordonnees();
    void GeographiqueVersCartesien();
    void DecalerWgs84VersNtf();
    void CartesienVersGeographique();
    void ProjeterLambert();
};
