#pragma once
// Les contours des départements, construits à leur premier usage.
//
// Seule la carte lit les contours ; une analyse sans carte n'en a pas besoin.
// Repris de l'image du répertoire, ils ne sont donc tracés qu'au premier
// accès, tous ensemble, par la fonction de remplissage que l'image a laissée.
#include <functional>
#include <memory>

class CContour;

class CTableContours {
public:
    // Remplit les contours, construits dans leur état par défaut.
    using Remplissage = std::function<void(CContour* contours)>;

    explicit CTableContours(int nombre) : m_nombre(nombre) {}

    CContour& operator[](int n) const
    {
        if (m_contours == nullptr) Construire();
        return m_contours[n];
    }

    // Le premier des contours, construits s'ils ne l'étaient pas encore.
    CContour* get() const
    {
        if (m_contours == nullptr) Construire();
        return m_contours.get();
    }

    // Les contours neufs, qui seront remplis au premier accès.
    void Reprendre(Remplissage remplir);
    // Les contours neufs, dans leur état par défaut.
    void Vider() { Reprendre(nullptr); }
    // Vrai quand les contours ont été construits (mesures et tests).
    bool Construits() const { return m_contours != nullptr; }

private:
    void Construire() const;

    int m_nombre;
    mutable std::unique_ptr<CContour[]> m_contours;
    Remplissage m_remplir;
};
