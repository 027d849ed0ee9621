#pragma once
// Image du répertoire géographique : les tables telles que les lecteurs des
// fichiers texte les ont remplies (positions déjà converties en Lambert II
// étendu, contours déjà tracés en unités de carte), écrites d'un bloc dans un
// fichier binaire et relues d'une seule lecture aux démarrages suivants.
//
// L'image n'est qu'une copie : elle porte la taille et la date de chaque
// fichier texte d'où elle vient, et n'est relue que si tous sont encore
// identiques ; sinon (ou si elle est tronquée, abîmée, d'un autre format) les
// fichiers texte sont relus par leurs lecteurs et l'image refaite.
//
// Format (ordre des octets de la machine, qui est vérifié) :
//   en-tête   « KAVRELRG », version, marque d'ordre des octets
//   sources   dossier des données ; nombre de fichiers ; pour chacun nom,
//             taille et date (ns), ou -1 s'il manque
//   tables    communes par code, communes par nom (avec leur genre), départements, codes
//             postaux, anciens codes, contours
//   fin       somme de contrôle (FNV-1a 64 bits par mots) de tout ce qui précède
// Chaînes : longueur sur 32 bits puis octets ; entiers sur 32 bits ; réels sur 64.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CGazetteer;

// Taille et date d'un fichier source ; -1 pour un fichier absent.
struct CSourceImage {
    std::string nom;  // relatif au dossier des données
    std::int64_t taille = -1;
    std::int64_t date = -1;
    bool operator==(const CSourceImage&) const = default;
};

// L'empreinte des fichiers nommés sous le dossier, dans l'ordre donné.
std::vector<CSourceImage> EmpreinteSources(const std::string& dossier, const std::vector<std::string>& noms);

// Écrit l'image des tables (d'abord sous un nom provisoire, puis renommée) ;
// faux si le fichier n'a pu être écrit.
bool EcrireImageGazetteer(const CGazetteer& gazetteer, const std::string& dossier,
                          const std::vector<CSourceImage>& sources, const std::string& cheminImage);

// Remplit les tables depuis l'image si elle est entière, de ce format, et faite
// depuis ce dossier et ces sources exactement ; faux sinon (les tables peuvent
// alors être à moitié remplies : il faut les relire depuis le texte).
bool LireImageGazetteer(CGazetteer& gazetteer, const std::string& dossier, const std::vector<CSourceImage>& sources,
                        const std::string& cheminImage);

// La même lecture, sur les octets d'une image déjà en mémoire.
bool LireOctetsImage(CGazetteer& gazetteer, const std::string& dossier, const std::vector<CSourceImage>& sources,
                     std::string_view octets);

// Recalcule la somme de contrôle à la fin des octets d'une image (pour
// éprouver le lecteur sur une image abîmée mais bien signée).
void SignerImage(std::string& octets);
