#pragma once
// Compteurs d'un balayage de l'estimation des dates : chaque règle d'encadrement
// ajoute 1 quand elle remplace une date par une autre.

struct CCompteursEstimation {
    int nbNaissancesModifiees = 0;
    int nbDecesModifies = 0;
    int nbUnionsModifiees = 0;
    // Dates estimées (« vers ») devenues exactes au début de leur règle
    // d'encadrement : elles ne comptent pas dans le résumé, mais leurs proches
    // doivent les voir exactes, donc le balayage suivant a lieu.
    int nbDevenuesExactes = 0;
};
