#include "records/SignauxProvisoires.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// Assez de places pour les écritures simultanées d'un processus : trois
// rapports, l'image du répertoire, un film.
constexpr int NB_PLACES = 16;

struct CPlace {
    std::atomic<bool> prise{false};   // réservée par un écrivain
    std::atomic<bool> active{false};  // le nom est complet : le signal peut l'effacer
    char chemin[PATH_MAX];
};

CPlace g_places[NB_PLACES];

void Gestionnaire(int numero)
{
    const int erreur = errno;
    for (CPlace& p : g_places)
        if (p.active.load()) ::unlink(p.chemin);
    // Le signal reprend son effet ordinaire : le programme se termine avec le
    // statut qu'il aurait eu sans ce nettoyage.
    ::signal(numero, SIG_DFL);
    ::raise(numero);
    errno = erreur;
}

}  // namespace

void RetirerProvisoiresSurSignal()
{
    static_assert(std::atomic<bool>::is_always_lock_free);
    for (const int numero : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction ancienne {};
        if (::sigaction(numero, nullptr, &ancienne) != 0 || ancienne.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = Gestionnaire;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(numero, &action, nullptr);
    }
}

int InscrireProvisoire(const char* chemin)
{
    const std::size_t longueur = std::strlen(chemin);
    if (longueur >= PATH_MAX) return -1;
    for (int i = 0; i < NB_PLACES; ++i) {
        bool libre = false;
        if (!g_places[i].prise.compare_exchange_strong(libre, true)) continue;
        std::memcpy(g_places[i].chemin, chemin, longueur + 1);
        g_places[i].active.store(true);
        return i;
    }
    return -1;
}

void DesinscrireProvisoire(int place)
{
    if (place < 0 || place >= NB_PLACES) return;
    g_places[place].active.store(false);
    g_places[place].prise.store(false);
}
