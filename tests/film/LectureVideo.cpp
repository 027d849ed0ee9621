/*
 * Decodes a whole video file through libavformat and libavcodec, recording its stream properties,
 * frame count, decode faults and end time, and converting chosen frames to packed 32-bit B, G, R,
 * unused pixels with libswscale. LirePng loads a PNG through cairo into the same packed layout, so
 * a decoded frame and a PNG export can be passed straight to Psnr. Inside LireFilm, the lambda
 * recevoir drains the decoder after each packet and once more after the final flush. It shares the
 * frame counter, the next wanted index and a scaler context that is created lazily.
 */
#include "LectureVideo.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <cairo.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Kept frames are matched by decode-order index against only the next wanted entry, so the indices
// must be increasing and any index past the last frame is ignored. If the file cannot be opened,
// only erreur is set.
CFilmLu LireFilm(const std::string& chemin, const std::vector<int>& imagesGardees)
{
    CFilmLu film;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, chemin.c_str(), nullptr, nullptr) < 0) {
        film.erreur = "ouverture impossible";
        return film;
    }
    AVCodecContext* codec = nullptr;
    AVFrame* image = av_frame_alloc();
    AVPacket* paquet = av_packet_alloc();
    SwsContext* conversion = nullptr;
    std::size_t prochaine = 0;
    double finDerniere = 0;
    // Drains every frame ready now. EAGAIN or EOF ends the loop normally; a negative result counts
    // one error and stops. A flagged or corrupt frame is counted both as an error and as an image.
    auto recevoir = [&](AVStream* flux) {
        for (;;) {
            const int r = avcodec_receive_frame(codec, image);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) break;
            if (r < 0) {
                ++film.nbErreursDecodage;
                break;
            }
            if (image->decode_error_flags != 0 || (image->flags & AV_FRAME_FLAG_CORRUPT)) ++film.nbErreursDecodage;
            const int n = film.nbImages++;
            const std::int64_t pts = image->best_effort_timestamp;
            const double duree = image->pkt_duration > 0 ? image->pkt_duration : 0;
            // End time is (pts + duration) × time base: pts 99 and duration 1 in a 1/10 time base
            // give 10.0 s. A frame without pts keeps the previous end.
            if (pts != AV_NOPTS_VALUE) finDerniere = (pts + duree) * av_q2d(flux->time_base);
            if (prochaine < imagesGardees.size() && imagesGardees[prochaine] == n) {
                // The scaler is built from the first kept frame's size and format and reused for
                // later ones.
                if (conversion == nullptr)
                    conversion = sws_getContext(image->width, image->height, static_cast<AVPixelFormat>(image->format),
                                                image->width, image->height, AV_PIX_FMT_BGR0,
                                                SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr,
                                                nullptr);
                // The row stride is exactly width × 4 with no padding, the layout Psnr and LirePng
                // assume.
                std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image->width) * image->height * 4);
                std::uint8_t* cible[1] = {pixels.data()};
                const int pas[1] = {image->width * 4};
                sws_scale(conversion, image->data, image->linesize, 0, image->height, cible, pas);
                film.images.push_back(std::move(pixels));
                ++prochaine;
            }
        }
    };
    // The single-pass loop lets each failure break out to the shared cleanup below.
    do {
        if (avformat_find_stream_info(format, nullptr) < 0) {
            film.erreur = "flux illisibles";
            break;
        }
        const int i = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (i < 0) {
            film.erreur = "aucun flux vidéo";
            break;
        }
        AVStream* flux = format->streams[i];
        film.conteneur = format->iformat->name;
        film.codec = avcodec_get_name(flux->codecpar->codec_id);
        film.largeur = flux->codecpar->width;
        film.hauteur = flux->codecpar->height;
        film.imagesParSeconde = av_q2d(flux->avg_frame_rate);
        const AVCodec* decodeur = avcodec_find_decoder(flux->codecpar->codec_id);
        codec = avcodec_alloc_context3(decodeur);
        avcodec_parameters_to_context(codec, flux->codecpar);
        codec->pkt_timebase = flux->time_base;
        // Toute faute du flux compte : le décodeur ne la masque pas.
        codec->err_recognition = AV_EF_EXPLODE | AV_EF_BITSTREAM | AV_EF_BUFFER | AV_EF_CRCCHECK;
        if (avcodec_open2(codec, decodeur, nullptr) < 0) {
            film.erreur = "décodeur absent";
            break;
        }
        // Packets from other streams are released without being decoded.
        while (av_read_frame(format, paquet) >= 0) {
            if (paquet->stream_index == i) {
                if (avcodec_send_packet(codec, paquet) < 0) ++film.nbErreursDecodage;
                recevoir(flux);
            }
            av_packet_unref(paquet);
        }
        // The null packet switches the decoder to draining, so frames it still buffers are
        // delivered; without it the last frames would be missing from nbImages.
        avcodec_send_packet(codec, nullptr);
        recevoir(flux);
        film.duree = finDerniere;
    } while (false);
    // Each of these release calls accepts null, so cleanup is the same whichever step failed.
    sws_freeContext(conversion);
    av_packet_free(&paquet);
    av_frame_free(&image);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return film;
}

// Strides are in bytes and the fourth byte is skipped. If every channel differs by 1, eqm is 1 and
// the result is 10·log10(65025) ≈ 48.1 dB.
double Psnr(const std::uint8_t* a, int pasA, const std::uint8_t* b, int pasB, int largeur, int hauteur)
{
    double somme = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            for (int k = 0; k < 3; ++k) {
                const double d = static_cast<double>(a[y * pasA + 4 * x + k]) - b[y * pasB + 4 * x + k];
                somme += d * d;
            }
    const double eqm = somme / (3.0 * largeur * hauteur);
    if (eqm == 0) return std::numeric_limits<double>::infinity();
    return 10 * std::log10(255.0 * 255.0 / eqm);
}

std::vector<std::uint8_t> LirePng(const std::string& chemin, int& largeur, int& hauteur)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(chemin.c_str());
    std::vector<std::uint8_t> pixels;
    largeur = hauteur = 0;
    // On failure the result is an empty vector with both sizes 0. Cairo's stride can exceed width
    // × 4, so rows are copied one at a time to pack them.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        largeur = cairo_image_surface_get_width(s);
        hauteur = cairo_image_surface_get_height(s);
        const int pas = cairo_image_surface_get_stride(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        pixels.resize(static_cast<std::size_t>(largeur) * hauteur * 4);
        for (int y = 0; y < hauteur; ++y) std::memcpy(&pixels[y * largeur * 4], d + y * pas, largeur * 4);
    }
    cairo_surface_destroy(s);
    return pixels;
}
