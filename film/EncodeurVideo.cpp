#include "film/EncodeurVideo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <libyuv/convert.h>

#include "film/FichierProvisoire.h"
#include "film/ImagesRepetees.h"

namespace {

std::string TexteAv(int code)
{
    char tampon[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, tampon, sizeof tampon);
    return tampon;
}

std::string Minuscules(std::string texte)
{
    for (char& c : texte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte;
}

}  // namespace

std::optional<CFormatVideo> FormatVideoDe(const std::string& chemin)
{
    const std::string extension = Minuscules(std::filesystem::path(chemin).extension().string());
    if (extension == ".mp4") return CFormatVideo{"mp4", "libx264"};
    if (extension == ".webm") return CFormatVideo{"webm", "libvpx-vp9"};
    return std::nullopt;
}

std::string TexteExtensionInconnue(const std::string& chemin)
{
    return "extension inconnue pour le film \xC2\xAB " + chemin + " \xC2\xBB : " +
           "choisissez un nom en .mp4 (H.264) ou en .webm (VP9)";
}

struct CEncodeurVideo::CDonnees {
    std::unique_ptr<CFichierProvisoire> provisoire;
    std::string chemin;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* flux = nullptr;
    AVFrame* image = nullptr;
    AVPacket* paquet = nullptr;
    std::int64_t nbImages = 0;
    std::int64_t nbPaquetsEncodeur = 0;  // paquets sortis de l'encodeur
    std::int64_t nbImagesEncodeur = 0;   // images données à l'encodeur
    // Comment les images répétées s'écrivent : par l'encodeur, ou par un
    // paquet fabriqué à la suite de l'image clé.
    enum class Repetition { Encodeur, H264, Vp9 } repetition = Repetition::Encodeur;
    CRepetitionH264 h264;
    bool derniereCle = false;  // le dernier paquet de l'encodeur est une image clé
    int depuisCle = 0;         // répétitions écrites depuis
    std::int64_t nbRepetitions = 0;
    bool enteteEcrit = false;
    bool termine = false;

    ~CDonnees()
    {
        av_packet_free(&paquet);
        av_frame_free(&image);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            if (format->pb != nullptr) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    std::string Echec(const std::string& quoi, int code) const
    {
        return "encodage du film \xC2\xAB " + chemin + " \xC2\xBB : " + quoi + " (" + TexteAv(code) + ")";
    }

    // Écrit dans le conteneur tous les paquets que l'encodeur a prêts.
    std::string EcrirePaquets()
    {
        for (;;) {
            const int r = avcodec_receive_packet(codec, paquet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return {};
            if (r < 0) return Echec("l'encodeur a \xC3\xA9" "chou\xC3\xA9", r);
            ++nbPaquetsEncodeur;
            derniereCle = (paquet->flags & AV_PKT_FLAG_KEY) != 0;
            if (std::string e = EcrirePaquet(); !e.empty()) return e;
        }
    }

    std::string EcrirePaquet()
    {
        if (paquet->duration == 0) paquet->duration = 1;
        av_packet_rescale_ts(paquet, codec->time_base, flux->time_base);
        paquet->stream_index = flux->index;
        const int e = av_interleaved_write_frame(format, paquet);
        if (e < 0) return Echec("\xC3\xA9" "criture impossible", e);
        return {};
    }

    // La n-ième répétition de l'image clé qui vient d'être écrite.
    std::string EcrireRepetition(int n)
    {
        const std::vector<std::uint8_t> octets = repetition == Repetition::H264 ? h264.Paquet(n) : PaquetRepetitionVp9();
        int r = av_new_packet(paquet, static_cast<int>(octets.size()));
        if (r < 0) return Echec("m\xC3\xA9moire insuffisante", r);
        std::copy(octets.begin(), octets.end(), paquet->data);
        paquet->pts = paquet->dts = nbImages;
        paquet->duration = 1;
        paquet->flags = 0;
        ++nbImages;
        ++nbRepetitions;
        return EcrirePaquet();
    }
};

CEncodeurVideo::CEncodeurVideo() : m_d(std::make_unique<CDonnees>()) {}

CEncodeurVideo::~CEncodeurVideo() = default;

std::int64_t CEncodeurVideo::NbImages() const
{
    return m_d->nbImages;
}

std::int64_t CEncodeurVideo::NbRepetitions() const
{
    return m_d->nbRepetitions;
}

std::string CEncodeurVideo::Ouvrir(const std::string& chemin, int largeur, int hauteur, int imagesParSeconde)
{
    CDonnees& d = *m_d;
    d.chemin = chemin;
    // Les bibliothèques ne parlent que de leurs erreurs ; les messages du film
    // disent le reste en français.
    av_log_set_level(AV_LOG_ERROR);
    const std::optional<CFormatVideo> genre = FormatVideoDe(chemin);
    if (!genre) return TexteExtensionInconnue(chemin);
    const AVCodec* encodeur = avcodec_find_encoder_by_name(genre->encodeur);
    if (encodeur == nullptr)
        return std::string("encodeur ") + genre->encodeur +
               " absent de la biblioth\xC3\xA8que libavcodec : le film ne peut \xC3\xAAtre \xC3\xA9" "crit "
               "dans ce format";
    if (largeur < 2 || hauteur < 2 || largeur % 2 != 0 || hauteur % 2 != 0 || imagesParSeconde < 1)
        return "taille ou cadence du film invalide";

    d.provisoire = std::make_unique<CFichierProvisoire>(chemin);
    if (!d.provisoire->Erreur().empty()) return d.provisoire->Erreur();

    int r = avformat_alloc_output_context2(&d.format, nullptr, genre->conteneur, d.provisoire->Chemin().c_str());
    if (r < 0 || d.format == nullptr) return d.Echec("conteneur " + std::string(genre->conteneur) + " absent", r);
    d.flux = avformat_new_stream(d.format, nullptr);
    d.codec = avcodec_alloc_context3(encodeur);
    d.image = av_frame_alloc();
    d.paquet = av_packet_alloc();
    if (d.flux == nullptr || d.codec == nullptr || d.image == nullptr || d.paquet == nullptr)
        return d.Echec("m\xC3\xA9moire insuffisante", AVERROR(ENOMEM));

    AVCodecContext* c = d.codec;
    c->width = largeur;
    c->height = hauteur;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, imagesParSeconde};
    c->framerate = AVRational{imagesParSeconde, 1};
    c->sample_aspect_ratio = AVRational{1, 1};
    // Une image clé au moins toutes les dix secondes ; chaque image nouvelle en
    // est une quand ses répétitions s'écrivent sans l'encodeur (Ajouter).
    c->gop_size = 10 * imagesParSeconde;
    c->max_b_frames = 0;
    // Conversion en BT.601, plage limitée : dit dans le flux pour les lecteurs.
    c->colorspace = AVCOL_SPC_SMPTE170M;
    c->color_primaries = AVCOL_PRI_SMPTE170M;
    c->color_trc = AVCOL_TRC_SMPTE170M;
    c->color_range = AVCOL_RANGE_MPEG;
    // L'encodeur a déjà son fil, pendant que le dessin a le sien : un seul
    // fil de plus, sans tranches d'image à recoller ni cœur disputé au dessin.
    c->thread_count = 1;
    if (d.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* reglages = nullptr;
    if (std::string(genre->encodeur) == "libx264") {
        // Des aplats, des traits fins et du texte : une qualité constante
        // élevée ; les images répétées d'un événement sont des images P sans
        // rien à coder, que le réglage le plus rapide traite à peu de frais.
        av_dict_set(&reglages, "preset", "ultrafast", 0);
        // Sans retard : le paquet d'une image sort avant l'image suivante.
        av_dict_set(&reglages, "tune", "zerolatency", 0);
        av_dict_set(&reglages, "crf", "18", 0);
        av_dict_set(&reglages, "forced-idr", "1", 0);
    } else {
        av_dict_set(&reglages, "deadline", "realtime", 0);
        av_dict_set(&reglages, "cpu-used", "8", 0);
        av_dict_set(&reglages, "crf", "24", 0);
        av_dict_set(&reglages, "b", "0", 0);
        av_dict_set(&reglages, "row-mt", "1", 0);
        av_dict_set(&reglages, "lag-in-frames", "0", 0);
    }
    r = avcodec_open2(c, encodeur, &reglages);
    av_dict_free(&reglages);
    if (r < 0) return d.Echec("l'encodeur " + std::string(genre->encodeur) + " refuse ces r\xC3\xA9glages", r);
    if (std::string(genre->encodeur) == "libx264") {
        if (d.h264.Preparer(c->extradata, c->extradata_size, largeur, hauteur)) d.repetition = CDonnees::Repetition::H264;
    } else {
        d.repetition = CDonnees::Repetition::Vp9;
    }
    r = avcodec_parameters_from_context(d.flux->codecpar, c);
    if (r < 0) return d.Echec("param\xC3\xA8tres du flux", r);
    d.flux->time_base = c->time_base;
    d.flux->avg_frame_rate = c->framerate;
    d.flux->r_frame_rate = c->framerate;

    r = avio_open(&d.format->pb, d.provisoire->Chemin().c_str(), AVIO_FLAG_WRITE);
    if (r < 0) return d.Echec("ouverture du fichier", r);
    AVDictionary* options = nullptr;
    // MP4 : l'index en tête, pour une lecture en continu dans un navigateur.
    if (std::string(genre->conteneur) == "mp4") av_dict_set(&options, "movflags", "+faststart", 0);
    r = avformat_write_header(d.format, &options);
    av_dict_free(&options);
    if (r < 0) return d.Echec("en-t\xC3\xAAte du conteneur", r);
    d.enteteEcrit = true;

    d.image->format = c->pix_fmt;
    d.image->width = largeur;
    d.image->height = hauteur;
    r = av_frame_get_buffer(d.image, 0);
    if (r < 0) return d.Echec("m\xC3\xA9moire insuffisante", r);
    return {};
}

std::string CEncodeurVideo::Ajouter(const std::uint8_t* pixels, int pas, int nbImages)
{
    CDonnees& d = *m_d;
    if (!d.enteteEcrit || d.termine) return "encodage du film : encodeur non ouvert";
    if (nbImages <= 0) return {};
    // L'encodeur peut encore lire l'image précédente : une copie neuve si besoin.
    int r = av_frame_make_writable(d.image);
    if (r < 0) return d.Echec("m\xC3\xA9moire insuffisante", r);
    // La dernière image du flux est-elle une répétition fabriquée ?
    const bool apresRepetitions = d.depuisCle > 0;
    // Les pixels de cairo (octets B, G, R, inutilisé : l'« ARGB » de libyuv)
    // en YUV 4:2:0, BT.601 en plage limitée comme le flux le déclare ; la
    // chrominance est la moyenne de chaque carré de quatre pixels.
    libyuv::ARGBToI420(pixels, pas, d.image->data[0], d.image->linesize[0], d.image->data[1], d.image->linesize[1],
                       d.image->data[2], d.image->linesize[2], d.codec->width, d.codec->height);
    for (int k = 0; k < nbImages; ++k) {
        // Une répétition se fabrique quand le paquet de l'image clé est déjà
        // écrit ; sinon (encodeur en retard), l'encodeur répète l'image.
        if (k > 0 && d.repetition != CDonnees::Repetition::Encodeur && d.nbPaquetsEncodeur == d.nbImagesEncodeur &&
            d.derniereCle) {
            if (std::string e = d.EcrireRepetition(++d.depuisCle); !e.empty()) return e;
            continue;
        }
        d.depuisCle = 0;
        d.image->pts = d.nbImages++;
        // Image nouvelle suivie de répétitions : une image clé qu'elles
        // prolongeront. Après des répétitions écrites sans lui, l'encodeur
        // ne sait plus quelle image le lecteur a vue en dernier : une image
        // clé encore. Sinon (la caméra en mouvement), une image prédite, bien
        // moins coûteuse à coder.
        d.image->pict_type =
            d.repetition != CDonnees::Repetition::Encodeur && k == 0 && (nbImages > 1 || apresRepetitions)
                ? AV_PICTURE_TYPE_I
                : AV_PICTURE_TYPE_NONE;
        r = avcodec_send_frame(d.codec, d.image);
        if (r < 0) return d.Echec("l'encodeur refuse l'image", r);
        ++d.nbImagesEncodeur;
        if (std::string e = d.EcrirePaquets(); !e.empty()) return e;
    }
    return {};
}

std::string CEncodeurVideo::Terminer()
{
    CDonnees& d = *m_d;
    if (!d.enteteEcrit || d.termine) return "encodage du film : encodeur non ouvert";
    d.termine = true;
    int r = avcodec_send_frame(d.codec, nullptr);
    if (r < 0) return d.Echec("fin de l'encodage", r);
    if (std::string e = d.EcrirePaquets(); !e.empty()) return e;
    r = av_write_trailer(d.format);
    if (r < 0) return d.Echec("fin du conteneur", r);
    r = avio_closep(&d.format->pb);
    if (r < 0) return d.Echec("fermeture du fichier", r);
    return d.provisoire->Valider();
}
