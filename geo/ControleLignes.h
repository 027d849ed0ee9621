#pragma once
// Contrôle des lignes lues dans les fichiers du répertoire géographique : ce
// qu'une ligne doit être pour entrer dans une table, et le compte des lignes
// écartées, que l'utilisateur apprend par un message.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "geo/CCommune.h"
#include "records/LectureTexte.h"

// Lignes écartées à la lecture d'un fichier.
struct CLignesRejetees {
    std::string m_Fichier;   // chemin du fichier lu
    int m_Nombre = 0;        // lignes écartées
    int m_PremiereLigne = 0; // numéro de la première (1 : la première ligne du fichier, l'en-tête)

    // Repart de zéro pour une nouvelle lecture du fichier donné.
    void Commencer(const std::string& fichier);
    // Compte la ligne numéro n (n ≥ 1) comme écartée.
    void Rejeter(int numeroLigne);
};

// « Fichier … : 3 lignes mal formées écartées, la première à la ligne 12. »,
// en Windows-1252 ; vide quand aucune ligne n'a été écartée.
std::string TexteLignesRejetees(const CLignesRejetees& rejets);
// « Fichier … : 2 points de contour mal écrits écartés, le premier est le
// point 12. » (les points d'un contour sont sur une même ligne).
std::string TextePointsRejetes(const CLignesRejetees& rejets);

// Un code (INSEE, postal, de chef-lieu) tel que les fichiers l'écrivent : un à
// cinq chiffres, sans signe ni blanc (01053 pour Bourg-en-Bresse ; les codes
// corses sont écrits en chiffres, 20004 pour Ajaccio).
bool CodeBienEcrit(std::string_view champ);

// Coordonnée en degrés décimaux écrite entière avec le point décimal (signe,
// chiffres, décimales), au plus 19 octets, comprise entre -limite et +limite
// (90 pour une latitude, 180 pour une longitude). Faux sinon ; la valeur n'est
// posée qu'en cas de succès.
bool CoordonneeBienEcrite(std::string_view champ, double limite, double& valeur);

// Vrai quand la ligne (une vue dans le contenu) est la dernière du fichier et
// n'a pas de fin de ligne : le fichier a peut-être été coupé au milieu d'elle.
bool LigneSansFin(std::string_view ligne, std::string_view contenu);

// Parmi des lignes rangées dans l'ordre du fichier, celles à garder pour que
// les clés soient en ordre : la plus longue suite de lignes déjà en ordre.
// peutPreceder(a, b) dit si la ligne a peut se tenir avant la ligne b (clé
// strictement plus petite quand les clés sont uniques, plus petite ou égale
// quand les égales se suivent). Rend un drapeau par ligne. Un fichier déjà en
// ordre est reconnu en une passe.
template <typename PeutPreceder>
std::vector<bool> LignesEnOrdre(int nb, PeutPreceder peutPreceder);

// Lit les lignes d'un fichier de communes (la première est l'en-tête) dans la
// table, au plus nbMax : lireLigne(ligne, commune) remplit la commune d'une
// ligne non vide ou rend faux pour une ligne mal formée, qui est écartée ; une
// ligne vide est sautée. Puis les communes hors de l'ordre (peutPreceder sur
// deux indices de la table) sont écartées à leur tour, les autres gardent
// l'ordre du fichier et leur rang devient leur indice. Rend le nombre gardé.
template <typename LireLigne, typename PeutPreceder>
int LireCommunesEnOrdre(std::string_view contenu, CCommune* communes, int nbMax, CLignesRejetees& rejets,
                        LireLigne lireLigne, PeutPreceder peutPreceder);

// --- définition des modèles ---------------------------------------------------

template <typename PeutPreceder>
std::vector<bool> LignesEnOrdre(int nb, PeutPreceder peutPreceder)
{
    std::vector<bool> garder(static_cast<std::size_t>(nb), true);
    bool enOrdre = true;
    for (int i = 1; i < nb && enOrdre; ++i) enOrdre = peutPreceder(i - 1, i);
    if (enOrdre) return garder;

    // Plus longue suite croissante, par recherche dichotomique sur les fins de
    // suite (n log n) : fins[k] est la ligne qui termine la meilleure suite de
    // longueur k + 1, precedente[i] la ligne avant i dans sa suite.
    std::vector<int> fins;
    std::vector<int> precedente(static_cast<std::size_t>(nb), -1);
    for (int i = 0; i < nb; ++i) {
        // Première longueur dont la fin ne peut se tenir avant la ligne i.
        std::size_t bas = 0, haut = fins.size();
        while (bas < haut) {
            const std::size_t milieu = (bas + haut) / 2;
            if (peutPreceder(fins[milieu], i))
                bas = milieu + 1;
            else
                haut = milieu;
        }
        if (bas > 0) precedente[static_cast<std::size_t>(i)] = fins[bas - 1];
        // À clé égale, la première ligne du fichier garde sa place.
        if (bas == fins.size())
            fins.push_back(i);
        else if (peutPreceder(i, fins[bas]))
            fins[bas] = i;
    }
    garder.assign(static_cast<std::size_t>(nb), false);
    for (int i = fins.empty() ? -1 : fins.back(); i >= 0; i = precedente[static_cast<std::size_t>(i)])
        garder[static_cast<std::size_t>(i)] = true;
    return garder;
}

template <typename LireLigne, typename PeutPreceder>
int LireCommunesEnOrdre(std::string_view contenu, CCommune* communes, int nbMax, CLignesRejetees& rejets,
                        LireLigne lireLigne, PeutPreceder peutPreceder)
{
    CDecoupeurLignes lignes(contenu);
    std::string_view ligne;
    lignes.Suivante(ligne);  // en-tête, ligne 1
    int numero = 1;
    int nb = 0;
    std::vector<int> numeros;  // numéro de ligne de chaque commune lue
    while (nb < nbMax && lignes.Suivante(ligne)) {
        ++numero;
        if (ligne.empty()) continue;  // une ligne vide ne porte rien
        if (!lireLigne(ligne, communes[nb])) {
            rejets.Rejeter(numero);
            continue;
        }
        numeros.push_back(numero);
        ++nb;
    }

    const std::vector<bool> garder = LignesEnOrdre(nb, peutPreceder);
    int gardees = 0;
    for (int i = 0; i < nb; ++i) {
        if (!garder[static_cast<std::size_t>(i)]) {
            rejets.Rejeter(numeros[static_cast<std::size_t>(i)]);
            continue;
        }
        if (gardees != i) communes[gardees] = communes[i];
        communes[gardees].m_Rang = gardees;
        ++gardees;
    }
    return gardees;
}
