#pragma once
// Préparation des lignes d'un fichier GEDCOM sur un second fil, en avance sur
// la lecture : découpage du texte en lignes, de chaque ligne en niveau,
// étiquette et valeur, et lecture des phrases des lignes DATE de niveau 2.
//
// Le texte est partagé en morceaux qui finissent chacun après un saut de
// ligne. La lecture des enregistrements reste sur le fil qui l'appelle et
// prend les morceaux dans l'ordre : un morceau déjà préparé lui est donné
// découpé, un morceau que la préparation n'a pas fini, elle le découpe
// elle-même sans l'attendre (un second fil qui n'obtient pas de cœur ne la
// retarde donc jamais). Dans les deux cas elle voit les mêmes lignes dans le même ordre
// et fait les mêmes choix ; seules les opérations sans effet de bord —
// découper une ligne, lire une date — passent sur l'autre cœur.
#include <atomic>
#include <exception>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "gedcom/LigneGedcom.h"
#include "records/CDate.h"
#include "records/DateEcrite.h"

struct CLignePreparee {
    LigneGedcom ligne;
    // Indice, dans les dates du bloc, de la phrase lue d'avance (ligne DATE
    // de niveau 2), ou −1.
    int date = -1;
};

struct CDatePreparee {
    CDate date;
    CDateEcrite ecrite;
};

class CPreparationLignes {
public:
    // Les lignes d'un morceau préparé. Les lignes vides et celle du jeu de
    // caractères, que la lecture passerait sans rien faire, n'y sont pas.
    struct CBloc {
        std::vector<CLignePreparee> lignes;
        std::vector<CDatePreparee> dates;
        std::exception_ptr erreur;  // ce que la préparation a rencontré (mémoire épuisée)
    };

    // Ce que la lecture reçoit : un bloc préparé, ou (bloc nul) le texte du
    // morceau à découper elle-même, premier vrai pour celui qui ouvre le texte.
    struct CMorceau {
        const CBloc* bloc = nullptr;
        std::string_view texte;
        bool premier = false;
    };

    // Partage le texte et lance la préparation sur un second fil
    // (std::system_error si le système n'en donne pas : rien n'est commencé).
    // lecturePeutPrendre faux : la lecture attend chaque morceau préparé, même
    // celui que la préparation n'a pas commencé (pour vérifier ce chemin en entier).
    explicit CPreparationLignes(std::string_view texte, bool lecturePeutPrendre = true);
    // Arrête la préparation si elle n'est pas finie et attend son fil.
    ~CPreparationLignes();
    CPreparationLignes(const CPreparationLignes&) = delete;
    CPreparationLignes& operator=(const CPreparationLignes&) = delete;

    // Le morceau suivant, dans l'ordre du texte ; faux après le dernier. Un
    // bloc donné reste valable jusqu'à l'appel suivant ; une erreur de la
    // préparation est relancée ici.
    bool Suivant(CMorceau& morceau);

    // Taille visée d'un morceau, en octets (il s'arrête au saut de ligne suivant).
    static constexpr std::size_t TAILLE_MORCEAU = 128 * 1024;

private:
    // Blocs de préparation, chacun réutilisé tous les NB_BLOCS morceaux.
    static constexpr int NB_BLOCS = 4;
    enum Etat : int { LIBRE, EN_PREPARATION, PREPARE, PRIS_PAR_LA_LECTURE };

    void Preparer();
    void PreparerMorceau(int m, CBloc& bloc) const;

    std::vector<std::string_view> m_morceaux;
    std::unique_ptr<std::atomic<int>[]> m_etats;
    CBloc m_blocs[NB_BLOCS];
    // Morceaux finis par la lecture : leurs blocs peuvent resservir.
    std::atomic<int> m_finis{0};
    std::atomic<bool> m_arret{false};
    int m_prochain = 0;  // le morceau que Suivant donnera
    bool m_lecturePeutPrendre = true;
    std::thread m_fil;
};
