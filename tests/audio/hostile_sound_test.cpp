// Sound files from outside: every hostile one is refused at open or decodes
// within the bounds of audio/wave.h, through memory and through a file.
#include "audio/audio_clips.h"
#include "audio/vorbis_check.h"
#include "audio/wave.h"

#include "audio_fixtures.h"
#include "mixer_rig.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace korvane {
namespace {

using test::TempDir;

// ---- WAV fixtures: a small 16-bit file, then one header field changed ----

void put16(ByteBuffer& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void put32(ByteBuffer& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

// 100 frames of mono 22050 Hz; header as encodeWav16 lays it out: channels
// at 22, rate at 24, bits at 34, data size at 40.
ByteBuffer smallWav(int channels = 1) { return encodeWav16(test::tone(440, 100, channels, 22050), channels, 22050); }

ByteBuffer wavWith(std::size_t at, std::uint32_t value, bool wide)
{
    ByteBuffer b = smallWav();
    if (wide) put32(b, at, value);
    else put16(b, at, value);
    return b;
}

// 32-bit float WAV of the given samples (mono, 22050 Hz).
ByteBuffer floatWav(const std::vector<float>& samples)
{
    ByteBuffer b = smallWav();
    b.resize(44 + samples.size() * 4);
    put16(b, 20, 3);   // IEEE float
    put16(b, 34, 32);  // bits
    put16(b, 32, 4);   // block align
    put32(b, 40, static_cast<std::uint32_t>(samples.size() * 4));
    put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    std::memcpy(b.data() + 44, samples.data(), samples.size() * 4);
    return b;
}

// ---- OGG fixtures: encoded with libvorbisenc, then pages edited ----

ByteBuffer readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteBuffer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ByteBuffer smallOgg(int channels = 1, long long frames = 4410, int rate = 44100)
{
    TempDir dir;
    EXPECT_TRUE(test::writeOgg(dir.str("t.ogg"), test::tone(440, frames, channels, rate), channels, rate));
    return readBytes(dir.str("t.ogg"));
}

// Ogg's page checksum: CRC-32, polynomial 0x04C11DB7, initial 0, not
// reflected, over the page with its checksum field zeroed.
std::uint32_t oggCrc(const std::uint8_t* p, std::size_t n)
{
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= std::uint32_t(p[i]) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

struct OggPage {
    std::size_t at, size;
};

std::vector<OggPage> oggPages(const ByteBuffer& b)
{
    std::vector<OggPage> pages;
    std::size_t at = 0;
    while (at + 27 <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = b[at + 26];
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments && at + 27 + i < b.size(); ++i) size += b[at + 27 + i];
        pages.push_back({at, size});
        at += size;
    }
    return pages;
}

void resealPage(ByteBuffer& b, const OggPage& page)
{
    put32(b, page.at + 22, 0);
    put32(b, page.at + 22, oggCrc(b.data() + page.at, page.size));
}

// The last page's granule position: the length a reader takes for the file's.
ByteBuffer oggClaiming(std::uint64_t granule, int channels = 1)
{
    ByteBuffer b = smallOgg(channels);
    const auto pages = oggPages(b);
    EXPECT_GE(pages.size(), 3u);
    const OggPage last = pages.back();
    for (int i = 0; i < 8; ++i) b[last.at + 6 + std::size_t(i)] = static_cast<std::uint8_t>(granule >> (8 * i));
    resealPage(b, last);
    return b;
}

// The identification header (first page): channels at 11, rate at 12 of its
// packet ("\x01vorbis", version, channels, rate).
ByteBuffer oggWithHeader(int channels, std::uint32_t rate)
{
    ByteBuffer b = smallOgg();
    const auto pages = oggPages(b);
    const std::size_t packet = pages[0].at + 27 + b[pages[0].at + 26];
    EXPECT_EQ(std::memcmp(b.data() + packet, "\x01vorbis", 7), 0);
    b[packet + 11] = static_cast<std::uint8_t>(channels);
    put32(b, packet + 12, rate);
    resealPage(b, pages[0]);
    return b;
}

// The comment header (second page): vendor length at 7 of its packet, the
// comment count right after the vendor string.
enum class CommentField { VendorLength, Count };

ByteBuffer oggWithComment(CommentField field, std::uint32_t value)
{
    ByteBuffer b = smallOgg();
    const auto pages = oggPages(b);
    const std::size_t packet = pages[1].at + 27 + b[pages[1].at + 26];
    EXPECT_EQ(std::memcmp(b.data() + packet, "\x03vorbis", 7), 0);
    const std::uint32_t vendor = b[packet + 7] | (b[packet + 8] << 8) | (b[packet + 9] << 16) | (b[packet + 10] << 24);
    put32(b, field == CommentField::VendorLength ? packet + 7 : packet + 11 + vendor, value);
    resealPage(b, pages[1]);
    return b;
}

ByteBuffer cut(ByteBuffer b, std::size_t size)
{
    b.resize(std::min(size, b.size()));
    return b;
}

// ---- The table ----

constexpr long long kRefused = -1;
constexpr long long kEither = -2;  // refused, or decodes within the bounds

struct HostileCase {
    const char* name;
    ByteBuffer bytes;
    const char* type;
    long long frames;  // kRefused, kEither or the exact frames decoded
};

std::vector<HostileCase> hostileCases()
{
    const std::vector<float> poisoned{0.25f, std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                      -0.5f};
    ByteBuffer truncatedFmt = smallWav();
    truncatedFmt.resize(12 + 8 + 10);  // fmt chunk of 16 bytes cut after 10
    ByteBuffer garbage{'O', 'g', 'g', 'S'};
    for (int i = 0; i < 4000; ++i) garbage.push_back(static_cast<std::uint8_t>((i * 7919) >> 3));
    const ByteBuffer ogg = smallOgg();
    // Four seconds of stereo: the setup header, then a few audio pages.
    const ByteBuffer longerOgg = smallOgg(2, 4 * 44100);
    const auto longerPages = oggPages(longerOgg);
    EXPECT_GE(longerPages.size(), 5u);
    const OggPage firstAudio = longerPages[2];
    long long firstAudioGranule = 0;
    for (int i = 7; i >= 0; --i) firstAudioGranule = (firstAudioGranule << 8) | longerOgg[firstAudio.at + 6 + std::size_t(i)];
    return {
        {"wav whole", smallWav(), ".wav", 100},
        {"wav 0 channels", wavWith(22, 0, false), ".wav", kRefused},
        {"wav 9 channels", wavWith(22, 9, false), ".wav", kRefused},
        {"wav 8 channels", smallWav(8), ".wav", 100},
        {"wav rate 0", wavWith(24, 0, true), ".wav", kRefused},
        {"wav rate 999", wavWith(24, 999, true), ".wav", kRefused},
        {"wav rate 384001", wavWith(24, 384001, true), ".wav", kRefused},
        {"wav rate 4e9", wavWith(24, 4000000000u, true), ".wav", kRefused},
        {"wav 12 bits", wavWith(34, 12, false), ".wav", kRefused},
        {"wav fmt truncated", truncatedFmt, ".wav", kRefused},
        {"wav fmt size huge", wavWith(16, 0xFFFFFFF0u, true), ".wav", kRefused},
        {"wav no data chunk", cut(smallWav(), 36), ".wav", kRefused},
        {"wav empty data", cut(wavWith(40, 0, true), 44), ".wav", kRefused},
        {"wav data larger than the file", wavWith(40, 0xFFFFFFFEu, true), ".wav", 100},
        {"wav RIFF size huge", wavWith(4, 0xFFFFFFFFu, true), ".wav", 100},
        {"wav cut mid-data", cut(smallWav(), 44 + 101), ".wav", 50},
        {"wav float NaN and infinities", floatWav(poisoned), ".wav", 5},
        {"ogg whole", ogg, ".ogg", 4410},
        {"ogg cut in half", cut(longerOgg, longerOgg.size() / 2), ".ogg", kEither},
        // The last whole page tells the length: what it holds plays.
        {"ogg cut after its first audio page", cut(longerOgg, firstAudio.at + firstAudio.size), ".ogg",
         firstAudioGranule},
        // No whole audio page: no length to size a buffer from.
        {"ogg cut inside its first audio page", cut(longerOgg, firstAudio.at + firstAudio.size / 2), ".ogg",
         kRefused},
        {"ogg cut inside its only audio page", cut(ogg, ogg.size() - 100), ".ogg", kRefused},
        {"ogg headers only", cut(ogg, oggPages(ogg)[2].at), ".ogg", kRefused},
        {"ogg claims 2^40 samples", oggClaiming(1ULL << 40), ".ogg", kRefused},
        {"ogg claims 2^32 - 1 samples", oggClaiming(0xFFFFFFFFu), ".ogg", kRefused},
        {"ogg claims one past the bound", oggClaiming(kMaxSoundSamples + 1), ".ogg", kRefused},
        {"ogg claims 0 samples", oggClaiming(0), ".ogg", kRefused},
        {"ogg claims fewer than it holds", oggClaiming(1000), ".ogg", 1000},
        {"ogg 9 channels", oggWithHeader(9, 44100), ".ogg", kRefused},
        {"ogg 0 channels", oggWithHeader(0, 44100), ".ogg", kRefused},
        {"ogg rate 500", oggWithHeader(1, 500), ".ogg", kRefused},
        {"ogg rate 4e9", oggWithHeader(1, 4000000000u), ".ogg", kRefused},
        {"ogg garbage after OggS", garbage, ".ogg", kRefused},
        // stb_vorbis would allocate, then clean up a null list of 2^24 comments.
        {"ogg claims 2^24 comments", oggWithComment(CommentField::Count, 1u << 24), ".ogg", kRefused},
        {"ogg comment count reads into the setup header", oggWithComment(CommentField::Count, 1), ".ogg",
         kRefused},
        {"ogg vendor length 2^32 - 1", oggWithComment(CommentField::VendorLength, 0xFFFFFFFFu), ".ogg", kRefused},
        {"ogg bytes named wav", ogg, ".wav", kRefused},
        {"wav bytes named ogg", smallWav(), ".ogg", kRefused},
    };
}

void expectWithinBounds(const Wave& w, const std::string& where)
{
    ASSERT_TRUE(w.valid()) << where;
    EXPECT_GE(w.channels, 1) << where;
    EXPECT_LE(w.channels, kMaxSoundChannels) << where;
    EXPECT_GE(w.sample_rate, kMinSoundRate) << where;
    EXPECT_LE(w.sample_rate, kMaxSoundRate) << where;
    EXPECT_LE(w.frames * w.channels, kMaxSoundSamples) << where;
    ASSERT_EQ(w.samples.size(), std::size_t(w.frames * w.channels)) << where;
    for (float x : w.samples) ASSERT_TRUE(std::isfinite(x)) << where;
}

TEST(HostileSound, EachFileIsRefusedOrDecodedWithinTheBounds)
{
    TempDir dir;
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        const auto bytes = std::make_shared<const ByteBuffer>(c.bytes);
        const auto decoder = AudioDecoder::openMemory(bytes, c.type);
        const Wave fromMemory = decodeWaveMemory(bytes, c.type);
        const std::string path = dir.str(std::string("f") + c.type);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        }
        const Wave fromFile = decodeWaveFile(path);
        if (c.frames == kRefused) {
            EXPECT_EQ(decoder, nullptr);
            EXPECT_FALSE(fromMemory.valid());
            EXPECT_FALSE(fromFile.valid());
            continue;
        }
        if (c.frames == kEither && !decoder) continue;
        ASSERT_NE(decoder, nullptr);
        expectWithinBounds(fromMemory, "memory");
        expectWithinBounds(fromFile, "file");
        EXPECT_EQ(fromFile.samples, fromMemory.samples);
        EXPECT_LE(fromMemory.frames, decoder->frames());
        if (c.frames != kEither) {
            EXPECT_EQ(fromMemory.frames, c.frames);
        }
    }
}

TEST(HostileSound, FloatNaNAndInfinitiesDecodeToSilence)
{
    const std::vector<float> poisoned{0.25f, std::numeric_limits<float>::quiet_NaN(),
                                      std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                      -0.5f};
    const Wave w = decodeWaveMemory(std::make_shared<ByteBuffer>(floatWav(poisoned)), ".wav");
    ASSERT_TRUE(w.valid());
    EXPECT_EQ(w.samples, (std::vector<float>{0.25f, 0.0f, 0.0f, 0.0f, -0.5f}));
}

TEST(HostileSound, SizeAndLengthBounds)
{
    // 8-bit mono: one sample a byte, so a file within the size bound can
    // still claim more samples than the length bound.
    ByteBuffer b = smallWav();
    put16(b, 34, 8);
    put16(b, 32, 1);
    const auto withData = [&](std::size_t bytes) {
        ByteBuffer w = b;
        w.resize(44 + bytes, 0x80);
        put32(w, 40, static_cast<std::uint32_t>(bytes));
        return std::make_shared<const ByteBuffer>(std::move(w));
    };
    const auto atBound = AudioDecoder::openMemory(withData(std::size_t(kMaxSoundSamples)), ".wav");
    ASSERT_NE(atBound, nullptr);
    EXPECT_EQ(atBound->frames(), kMaxSoundSamples);
    EXPECT_EQ(AudioDecoder::openMemory(withData(std::size_t(kMaxSoundSamples) + 1), ".wav"), nullptr);

    // Over the file size bound: refused before anything is parsed, in memory
    // and on disk (a sparse file: nothing is written).
    auto big = std::make_shared<ByteBuffer>(smallWav());
    big->resize(kMaxSoundFileBytes + 1);
    EXPECT_EQ(AudioDecoder::openMemory(big, ".wav"), nullptr);
    TempDir dir;
    const ByteBuffer& head = *big;
    for (const char* name : {"big.wav", "big.ogg"}) {
        const std::string path = dir.str(name);
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(head.data()), 44);
        }
        std::filesystem::resize_file(path, kMaxSoundFileBytes + 1);
        EXPECT_EQ(AudioDecoder::openFile(path), nullptr) << name;
    }
    // Neither a folder nor a special file is a sound.
    std::filesystem::create_directory(dir.str("folder.wav"));
    EXPECT_EQ(AudioDecoder::openFile(dir.str("folder.wav")), nullptr);
    std::filesystem::create_symlink("/dev/zero", dir.str("zero.wav"));
    EXPECT_EQ(AudioDecoder::openFile(dir.str("zero.wav")), nullptr);
}

TEST(HostileSound, VorbisHeaderCheckNamesWhatStbVorbisWouldTrust)
{
    EXPECT_EQ(checkVorbisHeaders(smallOgg(2)), "");
    EXPECT_EQ(checkVorbisHeaders(oggWithComment(CommentField::Count, 1u << 24)), "more comments than the header holds");
    EXPECT_EQ(checkVorbisHeaders(oggWithComment(CommentField::VendorLength, 0xFFFFFFFFu)),
              "vendor string longer than its header");
    ByteBuffer continued = smallOgg();
    const auto pages = oggPages(continued);
    continued[pages[1].at + 5] |= 0x01;  // the comment page claims to go on with the first packet
    EXPECT_EQ(checkVorbisHeaders(continued), "page continuation does not match its packets");
    EXPECT_EQ(checkVorbisHeaders(cut(continued, pages[1].at + 40)), "page continuation does not match its packets");
    EXPECT_EQ(checkVorbisHeaders(cut(smallOgg(), pages[1].at + pages[1].size / 2)), "header page cut");
    EXPECT_EQ(checkVorbisHeaders(cut(smallOgg(), pages[1].at + 28)), "page segment table cut");
    EXPECT_EQ(checkVorbisHeaders(smallWav()), "a header page is missing or cut");
}

TEST(HostileSound, StreamOfAClaimedHugeOggIsRefusedAndTheMixerStaysSilent)
{
    test::MixerRig rig;
    Stream stream(rig.mixer.engine());
    EXPECT_FALSE(stream.openMemory(std::make_shared<const ByteBuffer>(oggClaiming(1ULL << 40)), ".ogg"));
    EXPECT_FALSE(stream.valid());
    // A music track that claims 2^40 samples: one failed load, no music.
    test::writeTone(rig.file(kMenuMusicGarage), 220, 1.0, 2);
    {
        const ByteBuffer hostile = oggClaiming(1ULL << 40, 2);
        std::ofstream out(rig.file(kMenuMusicDry), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(hostile.data()), std::streamsize(hostile.size()));
    }
    rig.mixer.updateMenuMusic(kMusicContextMenu, true);
    EXPECT_EQ(rig.mixer.failures(), 1);
    EXPECT_FALSE(rig.mixer.musicLoaded());
    EXPECT_EQ(test::peakOf(rig.render(2048)), 0.0);
}

} // namespace
} // namespace korvane
