// Forme courte d'un chemin de fichier.
#include "app/logic/CheminAffichable.h"

#include <vector>

std::string CheminAffichable(const std::string& chemin, const std::string& dossierPersonnel,
                             const std::string& ellipse, std::size_t longueurMax)
{
    std::string court = chemin;
    std::string personnel = dossierPersonnel;
    while (personnel.size() > 1 && personnel.back() == '/') personnel.pop_back();
    if (!personnel.empty() && personnel != "/" && chemin.size() > personnel.size() &&
        chemin.compare(0, personnel.size(), personnel) == 0 && chemin[personnel.size()] == '/')
        court = "~" + chemin.substr(personnel.size());
    if (court.size() <= longueurMax) return court;

    // Les morceaux entre « / » : le premier (vide pour un chemin absolu, ou
    // « ~ ») et le dernier restent ; on enlève ceux du milieu en partant du
    // premier jusqu'à tenir dans la longueur.
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    for (std::size_t k = 0; k <= court.size(); ++k) {
        if (k == court.size() || court[k] == '/') {
            morceaux.push_back(court.substr(debut, k - debut));
            debut = k + 1;
        }
    }
    if (morceaux.size() <= 3) return court;
    const auto assembler = [&](std::size_t retires) {
        // morceaux[0], morceaux[1] (premier dossier), l'ellipse, puis ceux qui restent.
        std::string s = morceaux[0] + "/" + morceaux[1] + "/" + ellipse;
        for (std::size_t k = 2 + retires; k < morceaux.size(); ++k) s += "/" + morceaux[k];
        return s;
    };
    std::size_t retires = 1;
    std::string resultat = assembler(retires);
    while (resultat.size() > longueurMax && 2 + retires < morceaux.size() - 1) resultat = assembler(++retires);
    return resultat;
}
