/*
 * Encodes interleaved float samples into an Ogg Vorbis file with libvorbis in VBR mode. The three
 * header packets are flushed to their own pages first. Audio then goes in, in chunks of up to 4096
 * frames. Finished blocks become packets and then pages, until the end-of-stream page has been
 * written. Each return path clears the encoder state it has set up, and the final result only
 * reflects whether fclose succeeded.
 */
#pragma once
// Small OGG Vorbis files for audio fixtures, encoded with libvorbisenc.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace korvane::test {

// Interleaved samples in [-1, 1] to an OGG file; false when it cannot be written.
inline bool writeOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                     float quality = 0.4f)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    // quality is the libvorbis VBR quality, 0.4 by default. If the encoder refuses the settings,
    // only vi has been set up, so it is the only state cleared.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream serial number is fixed at 1, since each file holds a single stream.
    ogg_stream_init(&os, 1);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
        return false;
    }
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Flushing puts the headers on pages of their own, so audio data starts on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f);
    }
    const long frames = static_cast<long>(samples.size() / static_cast<size_t>(channels));
    long at = 0;
    bool eos = false;
    // Each pass submits up to 4096 frames. Once the frames run out, a write of 0 marks the end of
    // input, and passes continue until a page with the end-of-stream flag has gone out.
    while (!eos) {
        const long chunk = std::min<long>(4096, frames - at);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            for (long i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<size_t>((at + i) * channels + c)];
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            at += chunk;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        // Drains every block that is ready into packets, and every packet into complete pages,
        // before more input is given.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f);
                    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    const bool ok = std::fclose(f) == 0;
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return ok;
}

} // namespace korvane::test
