#pragma once
// Conseil au système pour les grands blocs de mémoire remplis d'un trait
// (contenu d'un gros fichier GEDCOM, tables de la généalogie) : au-delà de
// leur premier demi-mégaoctet, les servir par pages de 2 Mo plutôt que de 4 Ko.
// Un fichier de 60 000 personnes touche quelque 20 000 pages ordinaires, et
// chacune coûte une interruption au premier accès ; par grandes pages, il en
// touche quelques dizaines. Un petit fichier ne remplit pas le début du bloc,
// laissé en pages ordinaires, et n'occupe donc pas plus de mémoire.
//
// Le conseil ne change rien au contenu ; il ne sert que sur un bloc encore
// jamais touché, et là où le système ne connaît pas les grandes pages, il ne
// fait rien.
#include <cstddef>

void ConseillerGrandesPages(void* debut, std::size_t taille);
