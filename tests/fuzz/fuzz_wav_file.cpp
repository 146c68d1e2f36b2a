// WAV sound files: any bytes are refused at open or decode within the
// channel, rate and length bounds, to finite samples.
#include "fuzz_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    korvane::fuzz::fuzzSoundFile(data, size, ".wav");
    return 0;
}
