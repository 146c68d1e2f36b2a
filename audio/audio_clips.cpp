/*
 * Sound and Stream each drive one MixEngine voice over a shared PcmBuffer, whose ready count the
 * game thread publishes with release stores. A Sound decodes its whole file on load. A Stream
 * allocates the full-length buffer, decodes about a second, and then extends it each time feed()
 * runs. Both restart their voice on play() and keep their settings, so a new voice starts with
 * them.
 */
#include "audio/audio_clips.h"

#include <algorithm>

namespace korvane {

Sound::Sound(Sound&& other) noexcept
    : engine_(other.engine_), buffer_(std::move(other.buffer_)), voice_(other.voice_), volume_(other.volume_)
{
    // Emptying the source's handle stops its destructor, which stops its voice, from cutting off
    // the voice now owned here.
    other.voice_ = {};
}

Sound& Sound::operator=(Sound&& other) noexcept
{
    if (this != &other) {
        // The current voice is stopped and the buffer dropped before the other's are taken.
        unload();
        engine_ = other.engine_;
        buffer_ = std::move(other.buffer_);
        voice_ = other.voice_;
        volume_ = other.volume_;
        other.voice_ = {};
    }
    return *this;
}

bool Sound::load(const std::string& path)
{
    unload();
    Wave wave = decodeWaveFile(path);
    if (!wave.valid()) return false;
    auto buffer = std::make_shared<PcmBuffer>(wave.channels, wave.sample_rate, wave.frames);
    std::copy(wave.samples.begin(), wave.samples.end(), buffer->data.get());
    // Every sample is copied before the release store, so a reader that acquires ready sees the
    // whole buffer filled.
    buffer->ready.store(wave.frames, std::memory_order_release);
    buffer_ = std::move(buffer);
    return true;
}

void Sound::unload()
{
    stop();
    buffer_.reset();
}

void Sound::play()
{
    if (!engine_ || !buffer_) return;
    engine_->stop(voice_);
    // Pitch 1 and no loop: a Sound always plays once, at its recorded speed.
    voice_ = engine_->start(buffer_, volume_, 1.0f, false);
}

void Sound::stop()
{
    if (engine_) engine_->stop(voice_);
    voice_ = {};
}

void Sound::setVolume(float volume)
{
    volume_ = volume;
    if (engine_) engine_->setVolume(voice_, volume);
}

bool Sound::playing() const { return engine_ && engine_->playing(voice_); }

bool Stream::openFile(const std::string& path) { return begin(AudioDecoder::openFile(path)); }

bool Stream::openMemory(std::shared_ptr<const ByteBuffer> bytes, std::string_view fileType)
{
    return begin(AudioDecoder::openMemory(std::move(bytes), fileType));
}

bool Stream::begin(std::unique_ptr<AudioDecoder> decoder)
{
    unload();
    if (!engine_ || !decoder || decoder->frames() <= 0) return false;
    buffer_ = std::make_shared<PcmBuffer>(decoder->channels(), decoder->sampleRate(), decoder->frames());
    decoder_ = std::move(decoder);
    // A second to start with, so the voice has enough to play even if the
    // next frames come late (a busy machine can stall the game for a while).
    decode(std::min<long long>(buffer_->frames, buffer_->sample_rate));
    // If nothing could be decoded from the first second, the open fails and the stream is left
    // unloaded and invalid.
    if (buffer_->ready.load(std::memory_order_relaxed) <= 0) {
        unload();
        return false;
    }
    return true;
}

void Stream::unload()
{
    if (engine_) engine_->stop(voice_);
    voice_ = {};
    decoder_.reset();
    buffer_.reset();
    paused_ = false;
}

void Stream::decode(long long upTo)
{
    if (!decoder_ || !buffer_) return;
    PcmBuffer& b = *buffer_;
    long long ready = b.ready.load(std::memory_order_relaxed);
    upTo = std::min(upTo, b.frames);
    while (ready < upTo) {
        // Decoding writes straight after the ready frames, interleaved by channel. Each chunk gets
        // its own release store, so the voice can play it while later chunks are still decoding.
        const long long got = decoder_->read(b.data.get() + ready * b.channels, upTo - ready);
        if (got <= 0) {
            // A file shorter than its header said: the rest stays silent (the
            // buffer's length is fixed while a voice may be reading it).
            ready = b.frames;
            b.ready.store(ready, std::memory_order_release);
            break;
        }
        ready += got;
        b.ready.store(ready, std::memory_order_release);
    }
    // Once the buffer is full the decoder is dropped, and both decode and feed do nothing from
    // then on.
    if (ready >= b.frames) decoder_.reset();
}

void Stream::feed()
{
    if (!decoder_ || !buffer_) return;
    const long long ready = buffer_->ready.load(std::memory_order_relaxed);
    const long long position = engine_ ? engine_->framesPlayed(voice_) : 0;
    // The aim is three seconds beyond the voice's position. At 44100 Hz, with the voice at 0 and
    // 44100 frames ready, ahead is 132300, the floor gives 52292, and the 65536 cap makes the
    // target 109636.
    const long long ahead = position + 3LL * buffer_->sample_rate;
    // At least a slice per frame so the whole sound is soon in memory, at most
    // a bounded one so a frame never stalls on decoding.
    const long long target = std::min(std::max(ready + 8192, ahead), ready + 65536);
    decode(target);
}

void Stream::play()
{
    if (!engine_ || !buffer_) return;
    engine_->stop(voice_);
    paused_ = false;
    voice_ = engine_->start(buffer_, volume_, pitch_, loop_);
    engine_->setModulationDepth(voice_, modulation_);
}

void Stream::stop()
{
    if (engine_) engine_->stop(voice_);
    voice_ = {};
    paused_ = false;
}

void Stream::pause()
{
    // paused_ makes playing() false even while the engine still holds the voice; updateMenuMusic
    // relies on this to resume it.
    paused_ = true;
    if (engine_) engine_->setPaused(voice_, true);
}

void Stream::resume()
{
    paused_ = false;
    if (engine_) engine_->setPaused(voice_, false);
}

void Stream::rewind()
{
    if (engine_) engine_->rewind(voice_);
}

bool Stream::playing() const { return engine_ && !paused_ && engine_->playing(voice_); }

void Stream::setVolume(float volume)
{
    volume_ = volume;
    if (engine_) engine_->setVolume(voice_, volume);
}

void Stream::setPitch(float pitch)
{
    pitch_ = pitch;
    if (engine_) engine_->setPitch(voice_, pitch);
}

void Stream::setModulationDepth(float depth)
{
    if (depth == modulation_) return;
    modulation_ = depth;
    if (engine_) engine_->setModulationDepth(voice_, depth);
}

double Stream::timePlayed() const
{
    if (!engine_ || !buffer_ || buffer_->frames <= 0) return 0.0;
    const long long played = engine_->framesPlayed(voice_);
    // The played count keeps growing across loops, and the modulo folds it back into one pass. For
    // example, 485100 frames played of a 441000-frame track at 44100 Hz gives 1.0 s.
    return double(played % buffer_->frames) / double(buffer_->sample_rate);
}

long long Stream::decodedFrames() const { return buffer_ ? buffer_->ready.load(std::memory_order_relaxed) : 0; }

} // namespace korvane
