#pragma once
// Couleurs de la carte (RVB, opacité sur 255), communes au dessin de la carte,
// à la carte lisible et à la légende.
#include "ports/SurfaceDessin.h"

inline constexpr Couleur COULEUR_DEPARTEMENT{230, 230, 230, 255};
// Le fond : la mer, les terres voisines et leurs côtes et frontières, en
// teintes calmes, plus sombres que les départements qui restent au premier plan.
inline constexpr Couleur COULEUR_MER{196, 214, 228, 255};
inline constexpr Couleur COULEUR_TERRE_VOISINE{218, 212, 198, 255};
inline constexpr Couleur COULEUR_FRONTIERE{160, 152, 140, 255};
inline constexpr Couleur SANS_TRAIT{0, 0, 0, 0};
// Trait d'un pixel des contours des départements quand il ne suit pas le
// zoom (carte lisible, carte vue de près).
inline constexpr Couleur COULEUR_TRAIT_FIN{70, 70, 70, 255};
inline constexpr Couleur COULEUR_NOM_DEPARTEMENT{180, 180, 180, 80};
inline constexpr Couleur COULEUR_FAMILLE{171, 106, 71, 255};
inline constexpr Couleur COULEUR_ENFANT{255, 141, 66, 255};
inline constexpr Couleur COULEUR_ISOLE{132, 100, 227, 255};
inline constexpr Couleur COULEUR_ROUGE{255, 0, 0, 255};
inline constexpr Couleur COULEUR_SURVOL{0, 255, 255, 255};
inline constexpr Couleur COULEUR_REPLIE{160, 160, 160, 255};
inline constexpr Couleur COULEUR_COMMUNE{83, 69, 252, 255};
// Carte lisible et légende.
inline constexpr Couleur COULEUR_GROUPE_MASQUE{90, 90, 90, 255};
inline constexpr Couleur COULEUR_TEXTE_LEGENDE{40, 40, 40, 255};
inline constexpr Couleur COULEUR_FOND_LEGENDE{255, 255, 255, 220};
// Halo clair sous chaque étiquette placée, un peu plus large qu'elle : les
// croix des communes voisines et les traits des départements ne se mêlent pas
// à ses lettres, et la carte se devine encore dessous.
inline constexpr Couleur COULEUR_VOILE_ETIQUETTE{248, 245, 238, 215};
// Trait de rappel d'une étiquette posée loin de sa croix.
inline constexpr Couleur COULEUR_TRAIT_RAPPEL{95, 95, 95, 255};
