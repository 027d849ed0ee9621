/*
 * Implements the work list with one two-level bit set per phase for the current sweep and one for
 * the next. Marquer uses the position in the sweep (m_phase, m_indice) to choose which of the two
 * sets gets a mark. Parcourir, declared in the header, takes marks out of the current set as it
 * visits them. PasserAuBalayageSuivant swaps the two sets, or ends the full sweeps when changes
 * have become rare. Each sweep runs Parcourir on the phases in order, with Marquer called during
 * visits, and ends with PasserAuBalayageSuivant.
 */
#include "records/ListeDeTravail.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int BITS = 64;

std::uint64_t Bit(int i)
{
    // Index i is bit i % 64 of word i / 64; for example, 130 is bit 2 of word 2.
    return std::uint64_t{1} << (i % BITS);
}

}  // namespace

// A size of 5000 gives 79 words and 2 summary words; a negative size gives an empty set.
CListeDeTravail::CEnsemble::CEnsemble(int taille)
    : m_taille(taille < 0 ? 0 : taille),
      m_mots(static_cast<std::size_t>((m_taille + BITS - 1) / BITS), 0),
      m_resume((m_mots.size() + BITS - 1) / BITS, 0)
{
}

void CListeDeTravail::CEnsemble::Ajouter(int i)
{
    std::uint64_t& mot = m_mots[static_cast<std::size_t>(i / BITS)];
    if (mot & Bit(i)) return;
    mot |= Bit(i);
    // The summary bit for word i / 64 lies in summary word i / 4096; for example, 5000 is in word
    // 78, which is summary word 1, bit 14.
    m_resume[static_cast<std::size_t>(i / BITS / BITS)] |= Bit(i / BITS);
    ++m_nombre;
}

void CListeDeTravail::CEnsemble::Retirer(int i)
{
    std::uint64_t& mot = m_mots[static_cast<std::size_t>(i / BITS)];
    if (!(mot & Bit(i))) return;
    mot &= ~Bit(i);
    // The summary bit is cleared only when the whole word becomes empty, so a set summary bit
    // always means a non-empty word.
    if (mot == 0) m_resume[static_cast<std::size_t>(i / BITS / BITS)] &= ~Bit(i / BITS);
    --m_nombre;
}

void CListeDeTravail::CEnsemble::Remplir()
{
    std::fill(m_mots.begin(), m_mots.end(), ~std::uint64_t{0});
    // The last word is masked so that indices at or past m_taille are never present; a size of 70
    // leaves 6 low bits set in word 1.
    if (m_taille % BITS != 0) m_mots.back() = (std::uint64_t{1} << (m_taille % BITS)) - 1;
    std::fill(m_resume.begin(), m_resume.end(), 0);
    for (std::size_t w = 0; w < m_mots.size(); ++w)
        if (m_mots[w] != 0) m_resume[w / BITS] |= std::uint64_t{1} << (w % BITS);
    m_nombre = m_taille;
}

int CListeDeTravail::CEnsemble::Premier(int depuis) const
{
    // A start at or past the size returns −1, which ends the Premier(i + 1) loop after the last
    // index.
    if (m_nombre == 0 || depuis >= m_taille) return -1;
    std::size_t w = static_cast<std::size_t>(depuis / BITS);
    // This drops the bits below the start in its own word; a start of 67 keeps bits 3 and up of
    // word 1.
    const std::uint64_t reste = m_mots[w] & (~std::uint64_t{0} << (depuis % BITS));
    if (reste != 0) return static_cast<int>(w * BITS) + std::countr_zero(reste);
    // Le prochain mot non vide, d'après le résumé.
    ++w;
    if (w >= m_mots.size()) return -1;
    std::size_t r = w / BITS;
    std::uint64_t resume = m_resume[r] & (~std::uint64_t{0} << (w % BITS));
    while (resume == 0) {
        if (++r >= m_resume.size()) return -1;
        resume = m_resume[r];
    }
    w = r * BITS + static_cast<std::size_t>(std::countr_zero(resume));
    // The summary bit guarantees this word is non-zero, so countr_zero gives its lowest index.
    return static_cast<int>(w * BITS) + std::countr_zero(m_mots[w]);
}

CListeDeTravail::CListeDeTravail(const std::vector<int>& tailles, CBascule bascule)
    : m_bascule(bascule)
{
    for (const int taille : tailles) {
        m_courant.emplace_back(taille);
        m_suivant.emplace_back(taille);
        m_tailles.push_back(std::max(taille, 0));
        m_total += m_tailles.back();
        m_tailleMax = std::max(m_tailleMax, taille);
    }
    // With a divisor of zero or less, marks are followed from the first sweep, which is still full
    // because Remplir fills every set.
    if (m_bascule.diviseur <= 0) SuivreLesMarques();
}

void CListeDeTravail::SuivreLesMarques()
{
    // Le balayage qui vient est complet : tout est marqué.
    m_complet = false;
    // m_complet becomes false while every current set is full, so this sweep visits everything and
    // its marks go to m_suivant for the sweep after.
    for (CEnsemble& e : m_courant) e.Remplir();
}

void CListeDeTravail::Marquer(int phase, int indice)
{
    // While sweeps are full, every entry is visited anyway, so marks are dropped.
    if (m_complet) return;
    // A mark strictly after the current visit belongs to this sweep. Because Parcourir ends by
    // setting m_indice to m_tailleMax, any mark in a finished phase goes to the next sweep.
    const bool aVenir = phase > m_phase || (phase == m_phase && indice > m_indice);
    (aVenir ? m_courant : m_suivant)[static_cast<std::size_t>(phase)].Ajouter(indice);
}

bool CListeDeTravail::PasserAuBalayageSuivant(long long changements)
{
    // Resetting the position makes any mark placed between sweeps count as still to come.
    m_phase = -1;
    m_indice = -1;
    if (m_complet) {
        ++m_balayagesComplets;
        // With a total of 10000 and a divisor of 16, up to 624 changes triggers the switch (624 ×
        // 16 = 9984 < 10000), but 625 does not.
        if (m_balayagesComplets >= m_bascule.balayagesComplets && changements * m_bascule.diviseur < m_total)
            SuivreLesMarques();
        return m_total > 0;
    }
    // Le balayage a visité et retiré toutes ses marques : l'ensemble courant,
    // vide, sert au balayage d'après.
    std::swap(m_courant, m_suivant);
    bool reste = false;
    for (const CEnsemble& e : m_courant) reste = reste || e.Nombre() > 0;
    return reste;
}
