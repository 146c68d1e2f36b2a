/*
 * Tests sound decoding, 16-bit WAV encoding and loop conditioning. A buffer from encodeWav16 must
 * decode back to its frames, and Ogg files must decode while text and missing files are refused.
 * AudioDecoder must deliver a whole file across uneven reads. conditionLoop must crossfade a
 * loop's seam, or refuse input too short or malformed to crossfade.
 */
#include "audio/loop_conditioning.h"
#include "audio/wave.h"

#include "audio_fixtures.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace korvane {
namespace {

using test::TempDir;

TEST(Wave, Wav16RoundTripAndHeader)
{
    // Six stereo samples make three frames, so 12 data bytes follow the 44-byte header. The 2.0
    // tests clamping.
    const std::vector<float> s{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
    const ByteBuffer b = encodeWav16(s, 2, 22050);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(b[22], 2);                   // channels
    EXPECT_EQ(b[24] | (b[25] << 8), 22050);  // rate
    EXPECT_EQ(b[34], 16);                  // bits
    const Wave w = decodeWaveMemory(std::make_shared<ByteBuffer>(b), ".wav");
    ASSERT_TRUE(w.valid());
    EXPECT_EQ(w.frames, 3);
    EXPECT_EQ(w.channels, 2);
    // x × 32767, clamped to [-1, 1].
    EXPECT_NEAR(w.samples[1], 16384.0f / 32768.0f, 1e-6);
    // Both 1.0 and the clamped 2.0 encode as 32767, and decoding divides by 32768. For 0.5,
    // 16383.5 rounds to 16384.
    EXPECT_NEAR(w.samples[3], 32767.0f / 32768.0f, 1e-6);
    EXPECT_NEAR(w.samples[5], 32767.0f / 32768.0f, 1e-6);
}

TEST(Wave, DecodesOggAndRejectsWhatIsNotSound)
{
    TempDir dir;
    test::writeTone(dir.str("a.ogg"), 440, 0.5, 2, 44100);
    const Wave w = decodeWaveFile(dir.str("a.ogg"));
    ASSERT_TRUE(w.valid());
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.sample_rate, 44100);
    // Half a second at 44100 Hz is 22050 frames.
    EXPECT_EQ(w.frames, 22050);
    EXPECT_NEAR(test::peakOf(w.samples), 0.5, 0.05);

    test::writeFile(dir.str("text.wav"), "not a sound at all, just text");
    test::writeFile(dir.str("text.ogg"), "OggS but not really");
    // Text under a sound extension, a missing file and an unsupported extension each give an
    // invalid wave.
    for (const char* bad : {"text.wav", "text.ogg", "missing.wav", "a.mp3"})
        EXPECT_FALSE(decodeWaveFile(dir.str(bad)).valid()) << bad;
    EXPECT_EQ(AudioDecoder::openFile(dir.str("missing.ogg")), nullptr);
}

TEST(Wave, DecoderReadsInSlices)
{
    TempDir dir;
    const auto samples = test::tone(100, 5000, 1, 8000);
    writeWav16(dir.str("t.wav"), samples, 1, 8000);
    auto d = AudioDecoder::openFile(dir.str("t.wav"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->frames(), 5000);
    std::vector<float> out(5000);
    long long at = 0;
    while (long long got = d->read(out.data() + at, 777)) at += got;
    EXPECT_EQ(at, 5000);
    // The tolerance is about one 16-bit step, so only quantisation may differ.
    for (std::size_t i = 0; i < out.size(); i += 97) EXPECT_NEAR(out[i], samples[i], 1.0 / 32000) << i;
}

TEST(LoopConditioning, CrossfadesTheSeam)
{
    // A ramp: its ends are far apart.
    const long long frames = 2000;
    std::vector<float> s(static_cast<std::size_t>(frames));
    // Runs from −0.8 to 0.7992, so the seam is about 1.599.
    for (long long i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = float(-0.8 + 1.6 * double(i) / frames);
    EXPECT_GT(loopSeam(s, frames, 1), 1.5);
    const auto out = conditionLoop(s, frames, 1, 44100);
    ASSERT_TRUE(out);
    // n = min(2000 / 16, floor(44100 × 0.012)) = 125.
    const long long n = 125;
    // The first n frames leave the start and come back blended into the last n, so 2000 − 125 =
    // 1875 frames remain.
    ASSERT_EQ(out->size(), std::size_t(frames - n));
    EXPECT_FLOAT_EQ((*out)[0], s[n]);
    // Up to index 1749 the output is s[125..1874] unchanged; only the final 125 frames are
    // blended.
    EXPECT_FLOAT_EQ((*out)[std::size_t(frames - 2 * n - 1)], s[frames - n - 1]);
    // The last frame is the head's frame n − 1, so the loop closes smoothly.
    EXPECT_FLOAT_EQ(out->back(), s[n - 1]);
    EXPECT_LT(loopSeam(*out, frames - n, 1), 0.01);
    EXPECT_LE(samplePeak(*out), samplePeak(s));
}

TEST(LoopConditioning, EdgeCases)
{
    // At 44100 Hz a 441 Hz cycle is 100 frames, so 4400 frames hold 44 whole cycles.
    const auto steady = test::tone(441, 4400, 2, 44100);  // whole cycles: ends meet within 0.04
    const auto same = conditionLoop(steady, 4400, 2, 44100);
    ASSERT_TRUE(same);
    // A seam that is already small is returned unchanged.
    EXPECT_EQ(*same, steady);
    std::vector<float> jump(31, 0.0f);
    jump.back() = 1.0f;
    EXPECT_FALSE(conditionLoop(jump, 31, 1, 44100));  // under 32 frames
    jump.resize(32, 1.0f);
    const auto shortest = conditionLoop(jump, 32, 1, 44100);  // n = 32 / 16 = 2
    ASSERT_TRUE(shortest);
    // 32 − 2 = 30 frames remain.
    EXPECT_EQ(shortest->size(), 30u);
    std::vector<float> tiny(40, 0.0f);
    tiny.back() = 1.0f;
    EXPECT_FALSE(conditionLoop(tiny, 40, 1, 100));  // floor(100 × 0.012) = 1 < 2
    // Zero channels or a zero rate is refused.
    EXPECT_FALSE(conditionLoop(steady, 4400, 0, 44100));
    EXPECT_FALSE(conditionLoop(steady, 4400, 2, 0));
}

} // namespace
} // namespace korvane
