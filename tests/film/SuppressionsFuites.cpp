// Suppressions de LeakSanitizer lues par le programme de tests lui-même :
// fontconfig garde jusqu'à la fin du processus ses caches de polices
// (configuration, motifs, jeux de langues), que pango demande au premier texte
// composé ; ils ne sont jamais rendus et ne sont pas des fuites du film.
// Sans AddressSanitizer, la fonction n'est jamais appelée.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
