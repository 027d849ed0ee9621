// Un module dont le point d'entrée du film est une donnée et non une
// fonction, pour les tests : l'appeler ferait sauter le programme.
extern "C" __attribute__((visibility("default"))) const unsigned char kavrel_module_film[16] = {1, 0, 0, 0};
