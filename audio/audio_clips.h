#pragma once
// What the mixer plays, on the game thread: a Sound is decoded whole when it
// is loaded and played as one-shots; a Stream is decoded a little at a time
// by feed() while it plays, and loops.
#include "audio/mix_engine.h"
#include "audio/wave.h"

#include <memory>
#include <string>

namespace korvane {

class Sound {
public:
    Sound() = default;
    explicit Sound(MixEngine& engine) : engine_(&engine) {}
    ~Sound() { unload(); }
    Sound(Sound&& other) noexcept;
    Sound& operator=(Sound&& other) noexcept;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Decodes the file; false (and not valid) when it cannot be read.
    bool load(const std::string& path);
    bool valid() const { return buffer_ != nullptr; }
    void unload();
    // From the beginning at the current volume; a sound already playing restarts.
    void play();
    void stop();
    void setVolume(float volume);
    float volume() const { return volume_; }
    bool playing() const;

private:
    MixEngine* engine_ = nullptr;
    std::shared_ptr<PcmBuffer> buffer_;
    VoiceHandle voice_;
    float volume_ = 1.0f;
};

class Stream {
public:
    Stream() = default;
    explicit Stream(MixEngine& engine) : engine_(&engine) {}
    ~Stream() { unload(); }
    Stream(Stream&&) = delete;
    Stream& operator=(Stream&&) = delete;

    bool openFile(const std::string& path);
    // fileType as the bytes' extension would be (".wav").
    bool openMemory(std::shared_ptr<const ByteBuffer> bytes, std::string_view fileType);
    bool valid() const { return buffer_ != nullptr; }
    void unload();

    void setLooping(bool loop) { loop_ = loop; }
    // Starts from the beginning (a playing stream restarts).
    void play();
    void stop();
    void pause();
    void resume();
    void rewind();
    bool playing() const;
    // One decoding step: keeps about a second decoded ahead of the voice.
    void feed();
    void setVolume(float volume);
    void setPitch(float pitch);
    // The share of the mixer's modulation the stream follows (0 … 1).
    void setModulationDepth(float depth);
    float modulationDepth() const { return modulation_; }
    float volume() const { return volume_; }
    // Seconds into the track (wrapping with the loop).
    double timePlayed() const;
    long long decodedFrames() const;
    long long frames() const { return buffer_ ? buffer_->frames : 0; }

private:
    bool begin(std::unique_ptr<AudioDecoder> decoder);
    void decode(long long upTo);

    MixEngine* engine_ = nullptr;
    std::unique_ptr<AudioDecoder> decoder_;
    std::shared_ptr<PcmBuffer> buffer_;
    VoiceHandle voice_;
    bool loop_ = true;
    bool paused_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float modulation_ = 0.0f;
};

} // namespace korvane
