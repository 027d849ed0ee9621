#pragma once
// Le moment présent : date et heure locales, exprimées sur la ligne de temps
// uniforme des instants.
#include "records/Calendrier.h"

class Horloge {
public:
    virtual ~Horloge() = default;
    virtual Instant Maintenant() const = 0;
};

// L'horloge du système, lue à l'heure locale.
class HorlogeSysteme : public Horloge {
public:
    Instant Maintenant() const override;
};

// Une horloge arrêtée sur un instant donné (tests, option --maintenant).
class HorlogeFixe : public Horloge {
public:
    explicit HorlogeFixe(Instant t) : m_instant(t) {}
    Instant Maintenant() const override { return m_instant; }

private:
    Instant m_instant;
};
