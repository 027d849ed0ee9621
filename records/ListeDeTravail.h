#pragma once
// Balayages répétés où l'on ne revisite que ce qui peut avoir changé.
//
// Un balayage est une suite de phases ; chaque phase parcourt une table dans
// l'ordre de ses indices, et chaque visite lit l'état présent des tables (ce
// qu'une visite précédente du même balayage a changé est déjà vu). Une visite
// dont rien de ce qu'elle lit n'a changé depuis sa dernière exécution ne ferait
// rien : on la saute. Celui qui change une donnée marque les visites qui la
// lisent ; une marque pour une visite encore à venir dans le balayage la fait
// faire dans ce balayage, une marque pour une visite déjà passée (ou en cours)
// la fait faire au balayage suivant. Les visites faites le sont donc au même
// moment et dans le même état que dans un balayage complet : le résultat est
// le même, pour un coût qui suit le travail et non la taille des tables.
//
// Tant qu'une bonne part des entrées change à chaque balayage, retrouver qui
// lit quoi coûte plus que tout revisiter : les balayages restent alors
// complets, sans marques, et la liste ne prend le relais que quand les
// changements se raréfient. Le premier balayage suivi par les marques est
// complet et pose les marques du suivant : le résultat ne dépend pas du
// moment de la bascule.
#include <cstdint>
#include <vector>

// Le moment où les balayages cessent d'être complets.
struct CBascule {
    int diviseur = 16;          // quand moins d'une entrée sur « diviseur » a changé dans un balayage,
    int balayagesComplets = 1;  // pas avant ce nombre de balayages complets ;
                                // un diviseur nul : les marques sont suivies dès le premier balayage
};

class CListeDeTravail {
public:
    // Une phase par taille de table, dans l'ordre des balayages.
    explicit CListeDeTravail(const std::vector<int>& tailles, CBascule bascule = {});

    // Vrai tant que les balayages visitent tout sans suivre les marques : on
    // n'a alors pas à chercher ce qu'un changement fait revisiter.
    bool Complet() const { return m_complet; }
    void Marquer(int phase, int indice);

    // Visite, dans l'ordre des indices, les entrées marquées de la phase, y
    // compris celles marquées pendant la phase même plus loin que la visite en
    // cours ; toutes les entrées tant que les balayages sont complets.
    template <class Visite>
    void Parcourir(int phase, Visite&& visiter)
    {
        m_phase = phase;
        if (m_complet) {
            const int taille = m_tailles[static_cast<std::size_t>(phase)];
            for (int i = 0; i < taille; ++i) visiter(i);
            return;
        }
        CEnsemble& marques = m_courant[phase];
        m_phase = phase;
        for (int i = marques.Premier(0); i >= 0; i = marques.Premier(i + 1)) {
            marques.Retirer(i);
            m_indice = i;
            visiter(i);
        }
        m_indice = m_tailleMax;
    }

    // Le balayage est fini, « changements » entrées y ont changé : les marques
    // posées pour le suivant deviennent celles du balayage courant, ou les
    // balayages cessent d'être complets si les changements se sont raréfiés.
    // Rend faux s'il n'y a rien à visiter.
    bool PasserAuBalayageSuivant(long long changements);

private:
    void SuivreLesMarques();

    // Ensemble d'indices sur deux niveaux de bits : un mot de 64 bits par
    // 64 indices, et un bit par mot non vide pour sauter les mots vides.
    class CEnsemble {
    public:
        explicit CEnsemble(int taille);
        void Ajouter(int i);
        void Retirer(int i);
        void Remplir();
        // Le plus petit indice présent à partir de « depuis », ou −1.
        int Premier(int depuis) const;
        int Nombre() const { return m_nombre; }

    private:
        int m_taille;
        int m_nombre = 0;
        std::vector<std::uint64_t> m_mots;
        std::vector<std::uint64_t> m_resume;
    };

    std::vector<CEnsemble> m_courant;
    std::vector<CEnsemble> m_suivant;
    std::vector<int> m_tailles;
    long long m_total = 0;  // somme des tailles des phases
    CBascule m_bascule;
    int m_balayagesComplets = 0;
    bool m_complet = true;
    int m_tailleMax = 0;
    int m_phase = -1;   // phase en cours de visite ; −1 avant la première du balayage
    int m_indice = -1;  // indice en cours de visite dans cette phase
};
