/*
 * Reserves one raw block for every row up front and tracks which rows exist in a bitset of 64-bit
 * words. Construire placement-constructs a row, sets its bit and fills it from the source when the
 * source has that row. Vider destroys only the rows whose bits are set, then drops the source; the
 * destructor and Reprendre both depend on this before the block is freed or reused.
 */
#include "geo/TableCommunes.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace {

std::size_t NbMots(int capacite)
{
    // Rounds up to whole words: a capacity of 100 gives (100 + 63) / 64 = 2 words, and a negative
    // capacity counts as 0.
    return (static_cast<std::size_t>(std::max(capacite, 0)) + 63) / 64;
}

}  // namespace

// The block is sized for at least one row. make_unique value-initialises the words, so every bit
// starts at zero and no row counts as built.
CTableCommunes::CTableCommunes(int capacite)
    : m_capacite(std::max(capacite, 0)),
      m_lignes(static_cast<CCommune*>(::operator new(sizeof(CCommune) * static_cast<std::size_t>(std::max(m_capacite, 1)),
                                                     std::align_val_t{alignof(CCommune)}))),
      m_construites(std::make_unique<std::uint64_t[]>(NbMots(m_capacite)))
{
}

CTableCommunes::~CTableCommunes()
{
    Vider();
    ::operator delete(m_lignes, std::align_val_t{alignof(CCommune)});
}

void CTableCommunes::Construire(std::ptrdiff_t i) const
{
    CCommune* ligne = ::new (static_cast<void*>(m_lignes + i)) CCommune();
    // i >> 6 picks the word and i & 63 the bit: row 70 sets bit 6 of word 1.
    m_construites[static_cast<std::size_t>(i) >> 6] |= std::uint64_t{1} << (static_cast<std::size_t>(i) & 63);
    // A row at or past the source's NbLignes stays in its default state for the caller to fill.
    if (m_source != nullptr && i < m_source->NbLignes()) m_source->Remplir(static_cast<int>(i), *ligne);
}

void CTableCommunes::Vider()
{
    const std::size_t mots = NbMots(m_capacite);
    for (std::size_t m = 0; m < mots; ++m) {
        // bits &= bits − 1 clears the lowest set bit, and countr_zero gives its index, so word 1
        // bit 6 destroys row 70.
        for (std::uint64_t bits = m_construites[m]; bits != 0; bits &= bits - 1)
            std::destroy_at(m_lignes + m * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
        m_construites[m] = 0;
    }
    m_source.reset();
}

void CTableCommunes::Reprendre(std::shared_ptr<const CSourceCommunes> source)
{
    // The old rows are destroyed before the new source is kept, so no row built from the old
    // source survives.
    Vider();
    m_source = std::move(source);
}

int CTableCommunes::NbConstruites() const
{
    int n = 0;
    const std::size_t mots = NbMots(m_capacite);
    for (std::size_t m = 0; m < mots; ++m) n += std::popcount(m_construites[m]);
    return n;
}
