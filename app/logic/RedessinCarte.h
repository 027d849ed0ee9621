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
// (par cases de 16 pixels). Seules ces zones sont repeintes sur la surface,
// qui garde l'image du dessin précédent : le fond gardé y est remis, puis
// chaque appel du nouveau dessin qui touche une zone y est rejoué, dans
// l'ordre. Ailleurs, les mêmes appels touchent les mêmes pixels dans le même
// ordre : l'image est celle d'un dessin complet, pixel pour pixel.
//
// Tout est redessiné quand la vue, la taille ou le trait des contours change,
// quand la surface n'a pas gardé le fond de la vue, ou quand les zones
// couvrent plus de la moitié de la surface (cases cochées, survol d'une autre
// échelle…).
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
