#pragma once
// Une table d'enregistrements de capacité fixe dont les emplacements ne sont
// construits qu'au moment de servir.
//
// La place de toute la capacité est réservée d'un bloc, à une adresse qui ne
// change plus : les enregistrements se désignent par pointeurs d'une table à
// l'autre, la table ne grandit donc jamais en se déplaçant. Les emplacements
// sont construits dans leur état par défaut, dans l'ordre, par paquets, à la
// demande de celui qui les remplit ; les pages de la réserve que rien n'a
// touchées ne coûtent pas de mémoire au système, si bien qu'un petit fichier
// n'occupe que ce qu'il remplit. La capacité reste une limite stricte : rien
// n'est jamais construit au-delà.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "records/GrandesPages.h"

template <class T>
class CTableEnregistrements {
public:
    // Emplacements construits d'un coup quand la table doit en construire :
    // assez pour que la construction ne coûte presque rien par enregistrement.
    static constexpr int TAILLE_PAQUET = 1024;

    CTableEnregistrements() = default;

    // Réserve la place de capacite emplacements ; construits d'emblée : les
    // construits premiers (tous quand construits vaut la capacité).
    explicit CTableEnregistrements(int capacite, int construits = 0)
        : m_capacite(std::max(capacite, 0)),
          m_emplacements(static_cast<T*>(
              ::operator new(sizeof(T) * static_cast<std::size_t>(std::max(m_capacite, 1)),
                             std::align_val_t{alignof(T)})))
    {
        ConseillerGrandesPages(m_emplacements, sizeof(T) * static_cast<std::size_t>(m_capacite));
        Construire(construits);
    }

    CTableEnregistrements(CTableEnregistrements&& autre) noexcept
        : m_capacite(std::exchange(autre.m_capacite, 0)),
          m_construits(std::exchange(autre.m_construits, 0)),
          m_emplacements(std::exchange(autre.m_emplacements, nullptr))
    {
    }

    CTableEnregistrements& operator=(CTableEnregistrements&& autre) noexcept
    {
        if (this != &autre) {
            Liberer();
            m_capacite = std::exchange(autre.m_capacite, 0);
            m_construits = std::exchange(autre.m_construits, 0);
            m_emplacements = std::exchange(autre.m_emplacements, nullptr);
        }
        return *this;
    }

    CTableEnregistrements(const CTableEnregistrements&) = delete;
    CTableEnregistrements& operator=(const CTableEnregistrements&) = delete;

    ~CTableEnregistrements() { Liberer(); }

    // Rend la table vide et sans réserve.
    void reset() { Liberer(); }

    T& operator[](std::ptrdiff_t i) const { return m_emplacements[i]; }
    T* get() const { return m_emplacements; }

    int Capacite() const { return m_capacite; }
    int NbConstruits() const { return m_construits; }

    // Les emplacements 0 à n − 1 sont construits (n est ramené à la capacité).
    void Preparer(int n)
    {
        if (n > m_construits) Construire(n);
    }

private:
    // Construit jusqu'à n au moins, arrondi au paquet suivant, sans dépasser la capacité.
    void Construire(int n)
    {
        const int paquets = (std::min(n, m_capacite) + TAILLE_PAQUET - 1) / TAILLE_PAQUET;
        const int cible = std::min(m_capacite, std::max(n, paquets * TAILLE_PAQUET));
        for (; m_construits < cible; ++m_construits) ::new (static_cast<void*>(m_emplacements + m_construits)) T();
    }

    void Liberer()
    {
        if (m_emplacements == nullptr) return;
        std::destroy(m_emplacements, m_emplacements + m_construits);
        ::operator delete(m_emplacements, std::align_val_t{alignof(T)});
        m_emplacements = nullptr;
        m_capacite = m_construits = 0;
    }

    int m_capacite = 0;
    int m_construits = 0;
    T* m_emplacements = nullptr;
};
