#pragma once
// Le redessin partiel de la carte.
//
// Pendant la lecture, d'un événement au suivant, presque rien ne change sur la
// carte : une famille de plus dans une commune (les étiquettes de dessous
// descendent d'une ligne), un compte dans le nom d'une commune, l'étiquette
// rouge de l'événement précédent qui redevient noire, le repère qui se
// déplace. Redessiner les vingt mille étiquettes d'une France peuplée pour si
// peu coûte cent fois plus que nécessaire.
//
// La carte est d'abord dessinée dans un enregistrement (la liste des appels
// de dessin, dans l'ordre). Il est comparé au dessin précédent : les appels
// présents dans l'un et pas dans l'autre marquent les pixels qu'ils touchent
// (par cases de 8 pixels). Seules ces zones sont repeintes sur la surface,
// qui garde l'image du dessin précédent, et chaque appel du nouveau dessin qui
// touche une zone y est rejoué, dans l'ordre. Ailleurs, les mêmes appels
// touchent les mêmes pixels dans le même ordre : l'image est celle d'un
// dessin complet, pixel pour pixel.
//
// La surface garde deux images de la vue : le fond (effacement et contours)
// et le calque des étiquettes (le fond et les étiquettes des familles et des
// personnes, sans les communes dessinées par-dessus). Quand seule la couleur
// du nom d'une grande commune change, ses pixels sont repris du calque et
// seules les communes sont redessinées, pas les milliers d'étiquettes
// dessous ; quand des étiquettes changent, le calque est d'abord repeint
// dans leurs zones depuis le fond.
//
// Tout est redessiné quand la vue, la taille ou le trait des contours change,
// quand la surface n'a pas gardé les images de la vue, ou quand les zones
// toucheraient presque tous les appels (une case cochée, le premier jour
// d'une année où les dates réduites à l'année entrent toutes ensemble…).
#include <memory>

class CSessionKavrel;
class SurfaceDessin;
struct COptionsCarte;

class CRedessinCarte {
public:
    CRedessinCarte();
    ~CRedessinCarte();
    CRedessinCarte(const CRedessinCarte&) = delete;
    CRedessinCarte& operator=(const CRedessinCarte&) = delete;

    // Dessine la carte comme DessinerCarte (même image, même population
    // rendue), en ne repeignant que ce qui a changé depuis le dernier dessin
    // quand la surface le permet. La surface doit porter l'image de ce
    // dernier dessin : sinon, appeler Oublier avant.
    int Dessiner(CSessionKavrel& session, SurfaceDessin& surface, const COptionsCarte& options);

    // L'image de la surface n'est plus celle du dernier dessin (tampon
    // refait, autre surface) : le prochain dessin sera complet.
    void Oublier();

    // Ce qu'a fait le dernier dessin.
    struct CBilan {
        bool partiel = false;   // seules des zones ont été repeintes
        int operations = 0;     // appels de dessin du nouvel enregistrement (hors fond)
        int differents = 0;     // appels présents d'un côté seulement (ancien et nouveau)
        int rejoues = 0;        // appels envoyés à la surface
        int zones = 0;          // rectangles repeints
    };
    const CBilan& Bilan() const;

private:
    struct CDonnees;
    std::unique_ptr<CDonnees> m_d;
};
