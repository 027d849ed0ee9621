/*
 * Builds the tiny packets that repeat the previous image without the encoder. For H.264, Preparer
 * splits the encoder's Annex B extradata into NALs, strips emulation bytes and reads the SPS and
 * PPS with CLecteurBits, keeping the frame_num width, the PPS id, the deblocking flag and the
 * macroblock count. Paquet then writes, with CEcrivainBits, a P slice that skips every macroblock,
 * and adds emulation bytes back. Paquet relies on those fields, so Preparer must have returned
 * true first. VP9 needs only one fixed header byte.
 */
#include "film/ImagesRepetees.h"

#include <cstddef>

namespace {

// Lecture bit à bit d'une charge utile sans octets d'émulation.
class CLecteurBits {
public:
    CLecteurBits(const std::vector<std::uint8_t>& octets) : m_octets(octets) {}

    // True after a read past the end or an Exp-Golomb prefix longer than 31 zeros, not merely at
    // the end. Reads past the end yield 0, so a parse runs to completion and checks Fin once.
    bool Fin() const { return m_erreur; }

    unsigned Bit()
    {
        if (m_position >= m_octets.size() * 8) {
            m_erreur = true;
            return 0;
        }
        const unsigned b = (m_octets[m_position / 8] >> (7 - m_position % 8)) & 1u;
        ++m_position;
        return b;
    }

    unsigned Bits(int n)
    {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | Bit();
        return v;
    }

    // Exp-Golomb non signé.
    unsigned Ue()
    {
        // Counts leading zeros, then reads that many bits: 00111 gives zeros = 2, suffix 3, value
        // (4 − 1) + 3 = 6. The cap of 31 keeps 1u << zeros within 32 bits.
        int zeros = 0;
        while (Bit() == 0) {
            if (m_erreur || ++zeros > 31) {
                m_erreur = true;
                return 0;
            }
        }
        return ((1u << zeros) - 1) + Bits(zeros);
    }

    int Se()
    {
        const unsigned k = Ue();
        // Maps k = 1, 2, 3, 4 to 1, −1, 2, −2.
        return (k & 1) ? static_cast<int>((k + 1) / 2) : -static_cast<int>(k / 2);
    }

private:
    const std::vector<std::uint8_t>& m_octets;
    std::size_t m_position = 0;
    bool m_erreur = false;
};

class CEcrivainBits {
public:
    void Bit(unsigned b)
    {
        // Each new byte starts at zero, so only 1 bits need to be ORed in, most significant bit
        // first.
        if (m_nbBits % 8 == 0) m_octets.push_back(0);
        if (b) m_octets.back() |= static_cast<std::uint8_t>(0x80u >> (m_nbBits % 8));
        ++m_nbBits;
    }

    void Bits(unsigned v, int n)
    {
        for (int i = n - 1; i >= 0; --i) Bit((v >> i) & 1u);
    }

    void Ue(unsigned v)
    {
        // Writes n zeros, then v + 1 in n + 1 bits. For v = 5: x = 6 (110), n = 2, bits 00110.
        const unsigned x = v + 1;
        int n = 0;
        while ((x >> n) > 1) ++n;
        Bits(0, n);
        Bits(x, n + 1);
    }

    // Inverse of CLecteurBits::Se: 1 → 1, −1 → 2, 0 → 0.
    void Se(int v) { Ue(v > 0 ? 2u * static_cast<unsigned>(v) - 1 : 2u * static_cast<unsigned>(-v)); }

    // Bit d'arrêt puis zéros jusqu'à l'octet.
    void Terminer()
    {
        Bit(1);
        while (m_nbBits % 8 != 0) Bit(0);
    }

    const std::vector<std::uint8_t>& Octets() const { return m_octets; }

private:
    std::vector<std::uint8_t> m_octets;
    std::size_t m_nbBits = 0;
};

// Les NAL d'un flux Annex B : début de la charge et taille (sans code de départ).
struct CNal {
    const std::uint8_t* debut;
    std::size_t taille;
};

// Bytes before the first 00 00 01 are ignored. Zeros before each start code are cut from the
// previous NAL, which also drops the first byte of a four-byte code 00 00 00 01. The last NAL runs
// to the end of the buffer.
std::vector<CNal> DecouperAnnexeB(const std::uint8_t* d, std::size_t n)
{
    std::vector<CNal> nals;
    std::size_t i = 0;
    std::size_t debut = SIZE_MAX;
    while (i + 2 < n) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            if (debut != SIZE_MAX) {
                std::size_t fin = i;
                while (fin > debut && d[fin - 1] == 0) --fin;  // zéros de fin et 4e octet du code
                nals.push_back({d + debut, fin - debut});
            }
            i += 3;
            debut = i;
        } else {
            ++i;
        }
    }
    if (debut != SIZE_MAX && debut < n) nals.push_back({d + debut, n - debut});
    return nals;
}

// The H.264 profile_idc values whose SPS carries chroma_format_idc, bit depths and the
// scaling-matrix flag, which must be skipped before log2_max_frame_num.
bool ProfilAvecChroma(unsigned profil)
{
    switch (profil) {
    case 100: case 110: case 122: case 244: case 44: case 83: case 86: case 118: case 128: case 138: case 139:
    case 134: case 135:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::vector<std::uint8_t> RetirerEmulation(const std::uint8_t* nal, std::size_t taille)
{
    std::vector<std::uint8_t> rbsp;
    rbsp.reserve(taille);
    int zeros = 0;
    for (std::size_t i = 0; i < taille; ++i) {
        // A 03 after two zeros is an emulation byte: 00 00 03 01 becomes 00 00 01.
        if (zeros >= 2 && nal[i] == 3) {
            zeros = 0;
            continue;
        }
        rbsp.push_back(nal[i]);
        zeros = nal[i] == 0 ? zeros + 1 : 0;
    }
    return rbsp;
}

std::vector<std::uint8_t> ProtegerEmulation(const std::vector<std::uint8_t>& rbsp)
{
    std::vector<std::uint8_t> nal;
    nal.reserve(rbsp.size() + rbsp.size() / 64 + 1);
    int zeros = 0;
    for (const std::uint8_t o : rbsp) {
        // A byte from 00 to 03 after two zeros gets a 03 in front: 00 00 01 becomes 00 00 03 01.
        // The count restarts after the inserted byte.
        if (zeros >= 2 && o <= 3) {
            nal.push_back(3);
            zeros = 0;
        }
        nal.push_back(o);
        zeros = o == 0 ? zeros + 1 : 0;
    }
    return nal;
}

bool CRepetitionH264::Preparer(const std::uint8_t* extradata, int taille, int largeur, int hauteur)
{
    if (extradata == nullptr || taille <= 0) return false;
    bool sps = false, pps = false;
    int largeurMb = 0, hauteurMb = 0;
    for (const CNal& nal : DecouperAnnexeB(extradata, static_cast<std::size_t>(taille))) {
        // A NAL of one byte has only its header. The low five bits give its type: 7 is SPS, 8 is
        // PPS.
        if (nal.taille < 2) continue;
        const int type = nal.debut[0] & 0x1F;
        const std::vector<std::uint8_t> rbsp = RetirerEmulation(nal.debut + 1, nal.taille - 1);
        CLecteurBits b(rbsp);
        if (type == 7) {
            const unsigned profil = b.Bits(8);
            b.Bits(16);  // contraintes, niveau
            b.Ue();      // seq_parameter_set_id
            if (ProfilAvecChroma(profil)) {
                if (b.Ue() == 3) b.Bit();  // chroma_format_idc, separate_colour_plane_flag
                b.Ue();
                b.Ue();                    // profondeurs
                b.Bit();                   // qpprime_y_zero_transform_bypass_flag
                if (b.Bit() != 0) return false;  // matrices de quantification : non prises en charge
            }
            // log2_max_frame_num_minus4 + 4 is the width of frame_num in Paquet.
            m_log2MaxFrameNum = static_cast<int>(b.Ue()) + 4;
            // Ordre d'affichage déduit du numéro d'image : aucun champ à écrire.
            if (b.Ue() != 2) return false;
            // The repeat slice predicts from the previous image, so at least one reference frame
            // is needed.
            if (b.Ue() < 1) return false;  // max_num_ref_frames
            if (b.Bit() != 0) return false;  // gaps_in_frame_num_value_allowed_flag
            // Compared below with the image rounded up to macroblocks: 1280 × 720 gives 80 × 45 =
            // 3600.
            largeurMb = static_cast<int>(b.Ue()) + 1;
            hauteurMb = static_cast<int>(b.Ue()) + 1;
            if (b.Bit() != 1) return false;  // frame_mbs_only_flag : images entrelacées non prises en charge
            if (b.Fin() || m_log2MaxFrameNum > 16) return false;
            sps = true;
        } else if (type == 8) {
            // Kept so the slice header names this PPS. If the extradata holds several SPS or PPS,
            // the last one read wins.
            m_ppsId = static_cast<int>(b.Ue());
            b.Ue();                          // seq_parameter_set_id
            if (b.Bit() != 0) return false;  // CABAC
            b.Bit();                         // bottom_field_pic_order_in_frame_present_flag
            if (b.Ue() != 0) return false;   // groupes de tranches
            b.Ue();
            b.Ue();                          // num_ref_idx_l0/l1_default_active_minus1
            if (b.Bit() != 0) return false;  // weighted_pred_flag
            b.Bits(2);                       // weighted_bipred_idc
            b.Se();
            b.Se();
            b.Se();                          // qp, qs, chroma_qp_index_offset
            // deblocking_filter_control_present_flag: when set, the slice header must carry
            // disable_deblocking_filter_idc.
            m_controleDeblocage = b.Bit() != 0;
            b.Bit();                         // constrained_intra_pred_flag
            if (b.Bit() != 0) return false;  // redundant_pic_cnt_present_flag
            if (b.Fin()) return false;
            pps = true;
        }
    }
    if (!sps || !pps) return false;
    if (largeurMb != (largeur + 15) / 16 || hauteurMb != (hauteur + 15) / 16) return false;
    m_nbMacroblocs = largeurMb * hauteurMb;
    return true;
}

std::vector<std::uint8_t> CRepetitionH264::Paquet(int n) const
{
    CEcrivainBits b;
    b.Ue(0);                   // first_mb_in_slice
    b.Ue(5);                   // slice_type : P, toutes les tranches de l'image
    b.Ue(static_cast<unsigned>(m_ppsId));
    // frame_num wraps at 2^width: with width 4, n = 17 gives 1.
    b.Bits(static_cast<unsigned>(n) & ((1u << m_log2MaxFrameNum) - 1), m_log2MaxFrameNum);  // frame_num
    b.Bit(1);                  // num_ref_idx_active_override_flag
    b.Ue(0);                   //   une seule image de référence : la précédente
    b.Bit(0);                  // ref_pic_list_modification_flag_l0
    b.Bit(0);                  // adaptive_ref_pic_marking_mode_flag : fenêtre glissante
    b.Se(0);                   // slice_qp_delta
    if (m_controleDeblocage) b.Ue(1);  // disable_deblocking_filter_idc : rien à lisser
    // One skip run covering every macroblock leaves no macroblock data to write.
    b.Ue(static_cast<unsigned>(m_nbMacroblocs));  // mb_skip_run : toute l'image
    b.Terminer();
    // The four-byte start code and the NAL header are not protected. Only the slice payload after
    // them goes through ProtegerEmulation.
    std::vector<std::uint8_t> paquet{0, 0, 0, 1, 0x41};  // nal_ref_idc 2, tranche non IDR
    const std::vector<std::uint8_t> nal = ProtegerEmulation(b.Octets());
    paquet.insert(paquet.end(), nal.begin(), nal.end());
    return paquet;
}

std::vector<std::uint8_t> PaquetRepetitionVp9()
{
    // frame_marker 2, profil 0, show_existing_frame 1, frame_to_show_map_idx 0.
    return {0x88};
}
