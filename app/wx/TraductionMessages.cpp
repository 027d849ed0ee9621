// Accords et milliers des résumés du chargement selon le catalogue.
#include "app/wx/TraductionMessages.h"

#include <wx/intl.h>
#include <wx/menuitem.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

#include "app/logic/FormatsMessages.h"

namespace {

// Une ligne de résumé du noyau (UTF-8) et le nombre qui décide de l'accord.
struct CFormatLigne {
    const char* source;
    int indiceAccord;
};

// Les lignes des résumés « Données lues », « Estimation des lieux » et
// « Estimation des dates », telles que le noyau les écrit. Chaque format est
// à la fois le texte singulier et le texte pluriel du catalogue.
constexpr CFormatLigne FORMATS[] = {
    {"%i individus", 0},
    {"%i familles", 0},
    {"%i événements", 0},
    {"%i lieux", 0},
    {"Capacité dépassée : %i individus ignorés", 0},
    {"Capacité dépassée : %i familles ignorées", 0},
    {"Capacité dépassée : %i événements ignorés", 0},
    {"Capacité dépassée : %i lieux ignorés", 0},
    {"Capacité dépassée : %i familles propres (FAMS) ignorées", 0},
    {"Capacité dépassée : %i enfants (CHIL) ignorés", 0},
    {"%i lieux indeterminés sur %i", 0},
    {"%i lieux hors de France métropolitaine", 0},
    {"%i unions", 0},
    {"%i naissances", 0},
    {"%i décès", 0},
    {"%i dates incohérentes", 0},
    {"%i individus sur %i indeterminés", 0},
    {"%i individus dans une boucle de parenté", 0},
    {"Estimation arrêtée après %i balayages : des dates se resserraient encore", 0},
    // Ce que le film laisse de côté : le noyau accorde déjà, au singulier
    // (0 et 1) comme au pluriel ; le catalogue redit l'accord et groupe les milliers.
    {"%i événements sans date ne sont pas dans le film", 0},
    {"%i événement sans date n'est pas dans le film", 0},
    {"%i événements aux dates illisibles ne sont pas dans le film", 0},
    {"%i événement à la date illisible n'est pas dans le film", 0},
    {"%i décès estimés après aujourd'hui sont laissés sans date (personnes peut-être en vie)", 0},
    {"%i décès estimé après aujourd'hui est laissé sans date (personne peut-être en vie)", 0},
};

// Espace fine insécable entre les milliers, comme l'imprimerie française.
const std::string SEPARATEUR_MILLIERS = "\xE2\x80\xAF";

bool CatalogueCharge()
{
    const wxTranslations* traductions = wxTranslations::Get();
    return traductions != nullptr && traductions->IsLoaded(wxT("kavrel"));
}

wxString TraduireLigne(const wxString& ligne)
{
    const std::string utf8(ligne.utf8_str());
    for (const CFormatLigne& f : FORMATS) {
        const auto nombres = LireSelonFormat(f.source, utf8);
        if (!nombres) continue;
        const wxString source = wxString::FromUTF8(f.source);
        const long long n = (*nombres)[static_cast<std::size_t>(f.indiceAccord)];
        // Sans catalogue, le texte du noyau, chiffres compris.
        if (!CatalogueCharge()) return ligne;
        const wxString traduit = wxGetTranslation(source, source, static_cast<unsigned>(n < 0 ? -n : n));
        // Chaque %i du texte traduit reçoit, dans l'ordre, son nombre groupé.
        std::string resultat;
        const std::string modele(traduit.utf8_str());
        std::size_t k = 0;
        for (std::size_t i = 0; i < modele.size(); ++i) {
            if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] == 'i' && k < nombres->size()) {
                resultat += GrouperMilliers((*nombres)[k++], SEPARATEUR_MILLIERS);
                ++i;
            } else {
                resultat += modele[i];
            }
        }
        return wxString::FromUTF8(resultat);
    }
    // Une ligne entière que le catalogue connaît (phrase complétée).
    return CatalogueCharge() ? wxGetTranslation(ligne) : ligne;
}

}  // namespace

wxString TraduireMessage(const wxString& texte)
{
    wxString resultat;
    const wxArrayString lignes = wxSplit(texte, '\n', '\0');
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0) resultat += '\n';
        resultat += TraduireLigne(lignes[i]);
    }
    return resultat;
}

wxString TraduireTitre(const wxString& titre)
{
    return wxMenuItem::GetLabelText(wxGetTranslation(titre));
}

wxString NombreAffiche(long long n)
{
    return CatalogueCharge() ? wxString::FromUTF8(GrouperMilliers(n, SEPARATEUR_MILLIERS)) : wxString::Format("%lld", n);
}
