/*
 * Exports the animated map as a video, or one frame or map as a PNG. ExporterFilm checks the
 * options, lists the events to show and snapshots the session with CSauvegardeLecture. It then
 * opens the encoder and, for each event, draws frames and queues them on CEncodageParallele, which
 * feeds CEncodeurVideo on its own thread. The queue must be drained before the encoder is
 * finished. Declaration order destroys the queue first, then the encoder, then the snapshot, which
 * restores the session last.
 */
#include "film/Film.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/logic/CSessionKavrel.h"
#include "app/logic/Lecture.h"
#include "film/BandeauFilm.h"
#include "film/BornesFilm.h"
#include "film/EncodageParallele.h"
#include "film/EncodeurVideo.h"
#include "film/SurfaceImage.h"

namespace {

// Ce que le film change dans la session le temps de l'export, remis à la fin :
// la fenêtre retrouve l'événement, les marques et la vue qu'elle montrait.
class CSauvegardeLecture {
public:
    // Copies the current event, date and view. Marks are copied only when the session's arrays
    // exist, and every hovered commune is cleared so that no frame shows it.
    explicit CSauvegardeLecture(CSessionKavrel& s)
        : s(s), position(s.m_evenementCourant), date(s.m_dateCourante), zoom(s.m_zoom), decalageX(s.m_decalageX),
          decalageY(s.m_decalageY)
    {
        if (s.EstAllouee()) {
            // Negative counts give empty copies instead of huge sizes.
            marquesIndividus.resize(static_cast<std::size_t>(std::max(0, s.m_NbIndividus)));
            for (std::size_t i = 0; i < marquesIndividus.size(); ++i) marquesIndividus[i] = s.m_individus[i].m_Marque;
            marquesUnions.resize(static_cast<std::size_t>(std::max(0, s.m_NbUnions)));
            for (std::size_t i = 0; i < marquesUnions.size(); ++i) marquesUnions[i] = s.m_unions[i].m_Marque;
        }
        // Le film ne montre aucune commune survolée.
        const int n = std::clamp(s.m_villes.m_NbCommunes, 0, NB_COMMUNES_MAX);
        for (int i = 0; i < n; ++i) {
            if (!s.m_villes.m_Communes[i].m_Survol) continue;
            survolees.push_back(i);
            s.m_villes.m_Communes[i].m_Survol = false;
        }
    }

    ~CSauvegardeLecture()
    {
        s.m_evenementCourant = position;
        s.m_dateCourante = date;
        s.m_zoom = zoom;
        s.m_decalageX = decalageX;
        s.m_decalageY = decalageY;
        if (s.EstAllouee()) {
            for (std::size_t i = 0; i < marquesIndividus.size(); ++i) s.m_individus[i].m_Marque = marquesIndividus[i];
            for (std::size_t i = 0; i < marquesUnions.size(); ++i) s.m_unions[i].m_Marque = marquesUnions[i];
        }
        // Only the communes cleared by the constructor get their hover back.
        for (const int i : survolees) s.m_villes.m_Communes[i].m_Survol = true;
    }

private:
    CSessionKavrel& s;
    int position;
    Instant date;
    double zoom, decalageX, decalageY;
    std::vector<bool> marquesIndividus;
    std::vector<bool> marquesUnions;
    std::vector<int> survolees;
};

std::string TexteJour(Instant t)
{
    const JourCivil j = JourDe(t);
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%lld", j.jour, j.mois, static_cast<long long>(j.annee));
    return texte;
}

}  // namespace

// Index of the first film frame of event k, rounded to the nearest frame. At 2 events per second
// and 25 frames per second, event 1 starts at 12.5, rounded to 13, and event 2 at 25. Taking
// differences of these indices gives 13 then 12 frames, so the rounding never drifts over the
// film.
std::int64_t PremiereImage(int k, double vitesse, int imagesParSeconde)
{
    return std::llround(k * static_cast<double>(imagesParSeconde) / vitesse);
}

std::string VerifierOptionsFilm(const std::string& chemin, const COptionsFilm& o)
{
    if (!FormatVideoDe(chemin)) return TexteExtensionInconnue(chemin);
    if (!TailleFilmPermise(o.largeur, o.hauteur))
        return TexteTailleFilmInvalide(std::to_string(o.largeur) + "x" + std::to_string(o.hauteur));
    if (o.imagesParSeconde < IMAGES_PAR_SECONDE_MIN || o.imagesParSeconde > IMAGES_PAR_SECONDE_MAX)
        return TexteImagesParSecondeInvalide(std::to_string(o.imagesParSeconde));
    if (!VitesseFilmPermise(o.vitesse)) return TexteVitesseFilmInvalide(TexteNombre(o.vitesse));
    // Chaque événement reste au moins une image à l'écran, et au plus un
    // nombre raisonnable d'images.
    const double imagesParEvenement = o.imagesParSeconde / o.vitesse;
    if (imagesParEvenement < 1)
        return "vitesse invalide : chaque \xC3\xA9v\xC3\xA9nement doit rester au moins une image \xC3\xA0 "
               "l'\xC3\xA9" "cran (au plus " +
               std::to_string(o.imagesParSeconde) + " \xC3\xA9v\xC3\xA9nements par seconde \xC3\xA0 " +
               std::to_string(o.imagesParSeconde) + " images par seconde)";
    if (imagesParEvenement > static_cast<double>(IMAGES_PAR_EVENEMENT_MAX))
        return "vitesse invalide : plus de " + std::to_string(IMAGES_PAR_EVENEMENT_MAX) +
               " images par \xC3\xA9v\xC3\xA9nement";
    // Writing !(zoom > 0) also rejects a NaN zoom.
    if (!(o.zoom > 0) || !std::isfinite(o.zoom) || !std::isfinite(o.decalageX) || !std::isfinite(o.decalageY))
        return "vue de la carte invalide";
    return {};
}

namespace {

// La part de l'image où le cadrage pose les communes : au-dessus du bandeau
// et, pour la famille, en laissant à droite la place des étiquettes, qui
// s'écrivent à droite de leur commune.
struct CCadreUtile {
    int largeur, hauteur;
};

CCadreUtile CadreUtile(const COptionsFilm& options, bool placeDesEtiquettes)
{
    // The label margin is a fifth of the width, capped at 240: 1280 pixels leaves 1040 for the
    // communes, 640 leaves 512. Both sides keep at least 16 pixels.
    const int etiquettes = placeDesEtiquettes ? std::min(240, options.largeur / 5) : 0;
    return {std::max(16, options.largeur - etiquettes), std::max(16, options.hauteur - HauteurBandeau(options.hauteur))};
}

}  // namespace

CCameraFilm CameraDuFilm(const CSessionKavrel& session, const std::vector<int>& positions, const COptionsFilm& options)
{
    const CCadreUtile cadre = CadreUtile(options, true);
    return CCameraFilm(session, positions, cadre.largeur, cadre.hauteur, options.vitesse, options.imagesParSeconde);
}

CVueCarte VueDuCadrage(const CSessionKavrel& session, const COptionsFilm& options)
{
    // CadrageFilm::Vue, and any value not listed, falls through to the view written in the
    // options.
    switch (options.cadrage) {
    case CadrageFilm::France: {
        const CCadreUtile cadre = CadreUtile(options, false);
        return VueFrance(session, cadre.largeur, cadre.hauteur);
    }
    case CadrageFilm::Famille:
    case CadrageFilm::Suivre: {
        const CCadreUtile cadre = CadreUtile(options, true);
        return VueFamille(session, cadre.largeur, cadre.hauteur, options.du, options.au);
    }
    case CadrageFilm::Vue:
        break;
    }
    return {options.zoom, options.decalageX, options.decalageY};
}

bool DessinerImageFilm(CSessionKavrel& session, SurfaceImage& surface, int position, const COptionsFilm& options,
                       const CVueCarte& vue)
{
    // The session's current event drives PreparerAffichage. An event that is not shown returns
    // false before anything is drawn, leaving the surface as it was.
    session.m_evenementCourant = position;
    const CAffichageEvenement affichage = PreparerAffichage(session);
    if (!affichage.afficher) return false;
    PoserVue(session, vue);
    // La caméra change de zoom d'une image à l'autre : contours d'un pixel à
    // tout zoom, sans saut d'épaisseur quand elle s'approche.
    COptionsCarte carte = options.carte;
    // In follow mode outlines are always thin, whatever the options ask.
    carte.contoursFins = carte.contoursFins || options.cadrage == CadrageFilm::Suivre;
    // De près, des bourgs voisins se côtoient : leurs noms sont placés sans
    // se chevaucher, comme sur la carte lisible.
    carte.nomsPlaces = true;
    // The map keeps clear of the strip height that DessinerBandeau then paints over.
    carte.margeBas = HauteurBandeau(options.hauteur);
    const int population = DessinerCarte(session, surface, carte);
    DessinerBandeau(surface, TextesBandeau(affichage, population));
    return true;
}

CResultatFilm ExporterFilm(CSessionKavrel& session, const std::string& chemin, const COptionsFilm& options,
                           SuiviFilm* suivi)
{
    CResultatFilm resultat;
    resultat.erreur = VerifierOptionsFilm(chemin, options);
    if (!resultat.erreur.empty()) return resultat;
    const std::vector<int> positions = EvenementsDuFilm(session, options.du, options.au);
    if (positions.empty()) {
        resultat.erreur = "aucun \xC3\xA9v\xC3\xA9nement \xC3\xA0 montrer";
        // The period is added to the message only when the options bound it, with each bound
        // written as a day.
        if (options.du || options.au)
            resultat.erreur += std::string(" dans la p\xC3\xA9riode") + (options.du ? " du " + TexteJour(*options.du) : "") +
                               (options.au ? " au " + TexteJour(*options.au) : "");
        return resultat;
    }

    // Taken before the encoder exists, so it is destroyed after it and the session is restored on
    // every return path.
    CSauvegardeLecture sauvegarde(session);
    CEncodeurVideo encodeur;
    resultat.erreur = encodeur.Ouvrir(chemin, options.largeur, options.hauteur, options.imagesParSeconde);
    if (!resultat.erreur.empty()) return resultat;
    SurfaceImage surface(options.largeur, options.hauteur);
    if (!options.repere.empty()) surface.ChargerRepere(options.repere);

    const int n = static_cast<int>(positions.size());
    // Sans caméra, une seule vue pour tout le film ; avec elle, une vue par
    // image tant qu'elle bouge, et les images répétées dès qu'elle se pose.
    const CVueCarte vueFixe = VueDuCadrage(session, options);
    std::optional<CCameraFilm> camera;
    if (options.cadrage == CadrageFilm::Suivre) camera = CameraDuFilm(session, positions, options);
    // Détruit avant l'encodeur : attend la dernière image avant sa fermeture.
    CEncodageParallele encodage([&encodeur](const std::uint8_t* pixels, int pas, int nbImages) {
        return encodeur.Ajouter(pixels, pas, nbImages);
    });
    for (int k = 0; k < n; ++k) {
        // The number of frames for this event is the gap between consecutive start indices, so the
        // counts add up exactly to the film length.
        const std::int64_t nb = PremiereImage(k + 1, options.vitesse, options.imagesParSeconde) -
                                PremiereImage(k, options.vitesse, options.imagesParSeconde);
        for (std::int64_t fait = 0; fait < nb;) {
            const CVueCarte vue = camera ? camera->Image(k) : vueFixe;
            DessinerImageFilm(session, surface, positions[k], options, vue);
            // Borné par la vérification des options : au plus IMAGES_PAR_EVENEMENT_MAX.
            const std::int64_t repetees = !camera || camera->AuRepos() ? nb - fait : 1;
            resultat.erreur =
                encodage.Ajouter(surface.Pixels(), surface.Pas(), options.hauteur, static_cast<int>(repetees));
            if (!resultat.erreur.empty()) return resultat;
            fait += repetees;
        }
        // Progress is reported after each event. A false answer stops the export without calling
        // encodeur.Terminer().
        if (suivi != nullptr && !suivi->Avancer(k + 1, n)) {
            resultat.annule = true;
            return resultat;
        }
    }
    // The queue is drained first, so every queued frame reaches the encoder before it writes the
    // end of the file. The counts are filled in only when both steps succeed.
    resultat.erreur = encodage.Terminer();
    if (resultat.erreur.empty()) resultat.erreur = encodeur.Terminer();
    if (resultat.erreur.empty()) {
        resultat.nbEvenements = n;
        resultat.nbImages = encodeur.NbImages();
        resultat.nbRepetitions = encodeur.NbRepetitions();
    }
    return resultat;
}

std::string ExporterImageFilm(CSessionKavrel& session, const std::string& chemin, int position,
                              const COptionsFilm& options)
{
    // The position is checked against the session's event count before the event is drawn.
    if (position < 0 || position >= session.m_NbEvenements) return "aucun \xC3\xA9v\xC3\xA9nement \xC3\xA0 cette position";
    CSauvegardeLecture sauvegarde(session);
    SurfaceImage surface(options.largeur, options.hauteur);
    if (!options.repere.empty()) surface.ChargerRepere(options.repere);
    // La caméra, sur une seule image, cadre la fenêtre de temps de l'événement.
    CVueCarte vue = VueDuCadrage(session, options);
    // In follow mode the view is the camera's target for that event. An event outside the film's
    // list keeps the family framing from VueDuCadrage.
    if (options.cadrage == CadrageFilm::Suivre) {
        const std::vector<int> positions = EvenementsDuFilm(session, options.du, options.au);
        const auto k = std::find(positions.begin(), positions.end(), position);
        if (k != positions.end())
            vue = CameraDuFilm(session, positions, options).Cible(static_cast<int>(k - positions.begin()));
    }
    if (!DessinerImageFilm(session, surface, position, options, vue))
        return "cet \xC3\xA9v\xC3\xA9nement ne se montre pas (date inconnue ou \xC3\xA0 venir)";
    return surface.EcrirePng(chemin);
}

std::string ExporterImageCarte(CSessionKavrel& session, const std::string& chemin, int largeur, int hauteur,
                               const COptionsCarte& cases, const std::string& repere)
{
    // The map export takes any size from 1 to 16384 pixels per side, unlike the film's even-size
    // bounds.
    if (largeur < 1 || hauteur < 1 || largeur > 16384 || hauteur > 16384) return "taille d'image invalide";
    SurfaceImage surface(largeur, hauteur);
    if (!repere.empty()) surface.ChargerRepere(repere);
    DessinerCarte(session, surface, cases);
    return surface.EcrirePng(chemin);
}
