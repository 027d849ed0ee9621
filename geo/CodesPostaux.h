#pragma once
// Les codes postaux de La Poste et les communes que chacun dessert
// (CodesPostaux.csv) : un code postal peut servir plusieurs communes, et une
// commune avoir plusieurs codes postaux.
#include <span>
#include <string>
#include <vector>

class CCodesPostaux {
public:
    struct CCouple {
        int codePostal = 0;
        int codeInsee = 0;
    };

    // Lit le fichier : une ligne d'en-tête, puis « code postal;code INSEE;… »
    // rangées par code postal puis par code INSEE (le rangement est refait à la
    // lecture). Faux si le fichier n'a pu être lu ; la table est alors vide.
    bool Lire(const std::string& chemin);

    // Les couples du code postal donné, rangés par code INSEE (vide si aucun).
    std::span<const CCouple> Communes(int codePostal) const;
    // Vrai quand le code postal dessert la commune de ce code INSEE.
    bool Dessert(int codePostal, int codeInsee) const;
    int NbCouples() const { return static_cast<int>(m_Couples.size()); }
    // Tous les couples, rangés par code postal puis par code INSEE.
    std::span<const CCouple> Couples() const { return m_Couples; }

    // Remplit la table directement (tests) ; elle est rangée ensuite.
    void Remplir(std::vector<CCouple> couples);

private:
    std::vector<CCouple> m_Couples;
};
