#pragma once
// Les réglages de la fenêtre dans leur fichier ($XDG_CONFIG_HOME/kavrel/kavrel.conf),
// lus et écrits par Kavrel lui-même plutôt que par wxFileConfig : les lignes
// abîmées sont ignorées et jamais réécrites, le fichier est remplacé d'un coup
// comme tout fichier de Kavrel, et un fichier illisible ou impossible à
// enregistrer donne un seul message français dans une boîte de la fenêtre,
// jamais les boîtes anglaises de wxWidgets ni un plantage à la fermeture.
#include <functional>
#include <string>

#include <wx/fileconf.h>

class ConfigurationFenetre : public wxFileConfig {
public:
    // Lit le fichier (absent : aucun réglage). La raison d'un échec de lecture
    // est gardée pour Probleme().
    static ConfigurationFenetre* Ouvrir(const std::string& chemin);
    ~ConfigurationFenetre() override;

    // Enregistre les réglages s'ils ont changé depuis la lecture ou le
    // dernier enregistrement.
    bool Flush(bool seulementLeGroupeCourant = false) override;

    // Ce qui doit être dit à l'utilisateur (UTF-8), une fois : le fichier n'a
    // pu être lu, ou pas enregistré ; vide sinon. Lu, il est effacé.
    std::string Probleme();
    // Appelé quand un problème survient (l'enregistrement échoue) : la fenêtre
    // le montre dans sa boîte. Sans lui, le problème attend Probleme().
    void SignalerA(std::function<void(const std::string&)> signaler) { m_signaler = std::move(signaler); }

private:
    ConfigurationFenetre(wxInputStream& flux, std::string chemin);
    std::string Serialiser();

    std::string m_chemin;
    std::string m_enregistre;  // le contenu du fichier tel que Kavrel l'a lu ou écrit
    std::string m_probleme;
    bool m_problemeDit = false;
    std::function<void(const std::string&)> m_signaler;
};
