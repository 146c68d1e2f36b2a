// The one place stb_vorbis is compiled (OGG Vorbis decoding for the mixer and
// the audio check).
#include <stb_vorbis.h>
