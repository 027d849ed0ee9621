#pragma once
// Un nom de commune écrit sans ses derniers mots (« Fontevraud » pour
// Fontevraud-l'Abbaye, « Dol » pour Dol-de-Bretagne) : la commune est
// retrouvée quand elle est la seule dont le nom commence par ces mots.
#include <string>

class CCommune;
struct CGazetteer;

// Vrai quand le nom de la commune commence par les mots dont « cle » est la
// clé (voir Cle), suivis d'au moins un autre mot (« FONTEVRAUD » et
// « Fontevraud-l'Abbaye ») ; un nom égal à la clé ne compte pas.
bool NomRaccourci(const std::string& cle, const std::string& nomCommune);

// La seule commune d'aujourd'hui de France dont le nom commence par les mots
// du texte, suivis d'autres mots ; nulle s'il n'y en a aucune ou plusieurs
// (« Saint » en a des milliers), ou si le texte a moins de quatre lettres.
CCommune* SeuleCommuneRaccourcie(const CGazetteer& gazetteer, const std::string& texte);
