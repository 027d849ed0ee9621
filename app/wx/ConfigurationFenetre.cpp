/*
 * Loads the window settings into wxFileConfig from an in-memory copy of the file with bad lines
 * filtered out, and writes them back only when their serialized text differs from m_enregistre,
 * the text last read or written. Ouvrir records a read failure in m_probleme. Flush records a
 * write failure and hands it to the SignalerA callback when one is set. Probleme returns the
 * message and clears it, and once a non-empty message has been taken, no later write failure
 * produces another.
 */
#include "app/wx/ConfigurationFenetre.h"

#include <filesystem>
#include <system_error>

#include <wx/mstream.h>
#include <wx/sstream.h>

#include "app/logic/LignesReglages.h"
#include "records/Encodage.h"
#include "records/FichierTexte.h"
#include "records/LectureTexte.h"

ConfigurationFenetre* ConfigurationFenetre::Ouvrir(const std::string& chemin)
{
    std::string contenu;
    std::string raison;
    std::string probleme;
    std::error_code erreur;
    // A missing file, or one whose status can't be read, counts as an empty file with no message.
    // symlink_status does not follow links, so a dangling link counts as present and then fails to
    // read.
    if (std::filesystem::exists(std::filesystem::symlink_status(chemin, erreur)) &&
        !LireFichierEntier(chemin, contenu, &raison))
        probleme = "Les r\xC3\xA9glages de Kavrel n'ont pas pu \xC3\xAAtre lus (\xC2\xAB " + chemin + " \xC2\xBB : " +
                   Cp1252VersUtf8(raison) + ") : les r\xC3\xA9glages par d\xC3\xA9" "faut sont utilis\xC3\xA9s.";
    // Les mauvaises lignes sont ignorées : wxWidgets ne voit que les bonnes.
    const CLignesReglages lignes = TrierLignesReglages(contenu);
    // The stream reads lignes.texte directly, so lignes must live until the constructor has parsed
    // it, which it does since it lives to the end of Ouvrir.
    wxMemoryInputStream flux(lignes.texte.data(), lignes.texte.size());
    // The constructor is private, so objects come only from here, and the caller owns the returned
    // pointer.
    auto* config = new ConfigurationFenetre(flux, chemin);
    config->m_probleme = probleme;
    // Le contenu de référence : ce que Kavrel écrirait de ces réglages. Un
    // fichier abîmé mais inchangé n'est pas réécrit ; au premier changement,
    // il l'est sans ses mauvaises lignes.
    config->m_enregistre = config->Serialiser();
    return config;
}

ConfigurationFenetre::ConfigurationFenetre(wxInputStream& flux, std::string chemin)
    : wxFileConfig(flux, wxConvUTF8), m_chemin(std::move(chemin))
{
}

ConfigurationFenetre::~ConfigurationFenetre()
{
    // À la fermeture, plus aucune boîte : un échec reste silencieux.
    m_signaler = nullptr;
    Flush();
}

std::string ConfigurationFenetre::Serialiser()
{
    wxStringOutputStream flux(nullptr, wxConvUTF8);
    // When saving fails, returning the stored text makes Flush see no change and leave the file
    // alone.
    if (!Save(flux, wxConvUTF8)) return m_enregistre;
    const wxScopedCharBuffer utf8 = flux.GetString().utf8_str();
    return std::string(utf8.data(), utf8.length());
}

bool ConfigurationFenetre::Flush(bool)
{
    const std::string contenu = Serialiser();
    // Nothing changed: nothing is written and the call succeeds, so an untouched damaged file
    // keeps its bad lines on disk.
    if (contenu == m_enregistre) return true;
    std::error_code erreur;
    const std::filesystem::path dossier = std::filesystem::path(m_chemin).parent_path();
    // A failure to create the folder is not reported here; the write below then fails and reports
    // its own reason.
    if (!dossier.empty()) std::filesystem::create_directories(dossier, erreur);
    const std::string raison = RemplacerFichier(m_chemin, contenu);
    if (raison.empty()) {
        m_enregistre = contenu;
        return true;
    }
    // Until Probleme has handed over a message, each failure overwrites m_probleme with the latest
    // reason; after that, failures stay silent, including after a reported read failure.
    if (!m_problemeDit) {
        m_probleme = "Les r\xC3\xA9glages de Kavrel n'ont pas pu \xC3\xAAtre enregistr\xC3\xA9s dans \xC2\xAB " + m_chemin +
                     " \xC2\xBB : " + Cp1252VersUtf8(raison) + ". Ils valent jusqu'\xC3\xA0 la fermeture de Kavrel.";
        // Passing Probleme() to the callback also clears the message and marks it as told.
        if (m_signaler) m_signaler(Probleme());
    }
    return false;
}

std::string ConfigurationFenetre::Probleme()
{
    std::string probleme;
    probleme.swap(m_probleme);
    if (!probleme.empty()) m_problemeDit = true;
    return probleme;
}
