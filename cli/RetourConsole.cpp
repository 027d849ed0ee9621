/*
 * Prints each message box as its title in brackets, then its text, both converted from CP1252 to
 * UTF-8.
 */
#include "cli/RetourConsole.h"

#include "records/Encodage.h"

void RetourConsole::Message(const std::string& titre, const std::string& texte, IconeMessage)
{
    const std::string bloc = "[" + Cp1252VersUtf8(titre) + "]\n" + Cp1252VersUtf8(texte) + "\n\n";
    std::fputs(bloc.c_str(), m_sortie);
}
