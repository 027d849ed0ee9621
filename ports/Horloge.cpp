#include "ports/Horloge.h"

#include <chrono>
#include <ctime>

Instant HorlogeSysteme::Maintenant() const
{
    // La seule lecture du fuseau horaire du programme : l'heure murale locale,
    // reportée telle quelle sur la ligne de temps uniforme.
    const auto maintenant = std::chrono::system_clock::now();
    const std::time_t secondes = std::chrono::system_clock::to_time_t(maintenant);
    std::tm local{};
    localtime_r(&secondes, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    return InstantDe(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * Instant{1000} + ms;
}
