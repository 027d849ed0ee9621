#pragma once
// Les codes INSEE disparus depuis 1943 (fusions, communes devenues associées
// ou déléguées, changements de code) qui n'ont pas de ligne à eux dans les
// communes, avec le code de la commune qui a repris leur territoire
// (AnciensCodes.csv). Une généalogie écrit souvent le code d'avant la fusion.
#include <span>
#include <string>
#include <vector>

class CAnciensCodes {
public:
    struct CCorrespondance {
        int codeAncien = 0;
        int codeInsee = 0;  // la commune d'aujourd'hui, une ligne des communes
    };

    // Lit le fichier : une ligne d'en-tête, puis « code ancien;code INSEE;… ».
    // Une ligne sans ses deux codes est sautée ; le rangement est refait à la
    // lecture. Faux si le fichier n'a pu être lu ; la table est alors vide.
    bool Lire(const std::string& chemin);

    // Le code de la commune qui a repris ce code disparu, ou 0.
    int CodeActuel(int codeAncien) const;
    int NbCodes() const { return static_cast<int>(m_Correspondances.size()); }
    std::span<const CCorrespondance> Correspondances() const { return m_Correspondances; }

    // Remplit la table directement (tests, image) ; elle est rangée ensuite.
    void Remplir(std::vector<CCorrespondance> correspondances);

private:
    std::vector<CCorrespondance> m_Correspondances;
};
