/*
 * Runs a function in a forked child and gathers the string it returns through a pipe, waiting at
 * most the given delay. The parent reads until end of file or the deadline, and kills the child on
 * timeout. It returns true only if the child closed the pipe in time and exited with status 0.
 */
#include "support/AppelDansUnFils.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

bool AppelerDansUnFils(const std::function<std::string()>& appel, std::chrono::milliseconds delai,
                       std::string& resultat)
{
    resultat.clear();
    int tube[2];
    if (::pipe(tube) != 0) return false;
    // Settings made inside appel, such as signal handling or resource limits, affect only the
    // child.
    const pid_t fils = ::fork();
    if (fils < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return false;
    }
    if (fils == 0) {
        ::close(tube[0]);
        const std::string texte = appel();
        std::size_t ecrits = 0;
        while (ecrits < texte.size()) {
            const ssize_t n = ::write(tube[1], texte.data() + ecrits, texte.size() - ecrits);
            if (n <= 0) break;
            ecrits += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    const auto limite = std::chrono::steady_clock::now() + delai;
    bool fini = false;
    char tampon[4096];
    while (!fini) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
        if (reste.count() <= 0) break;
        pollfd attente{tube[0], POLLIN, 0};
        // A poll timeout or interruption loops back to recompute the remaining time, and the loop
        // ends once none is left.
        if (::poll(&attente, 1, static_cast<int>(reste.count())) <= 0) continue;
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n > 0)
            resultat.append(tampon, static_cast<std::size_t>(n));
        else
            fini = true;  // le fils a fermé le tube : il a fini
    }
    ::close(tube[0]);
    // The stuck child is killed first, so the waitpid that follows cannot block forever.
    if (!fini) ::kill(fils, SIGKILL);
    int statut = 0;
    ::waitpid(fils, &statut, 0);
    return fini && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}
