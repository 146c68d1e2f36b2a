#pragma once
// The one-line name and search fields of the screens: typed text appended
// as UTF-8 within a byte budget, Backspace taking whole characters.
#include "platform/input.h"

#include <cstddef>
#include <string>

namespace korvane {

// Appends one code point as UTF-8 when the text stays within maxBytes.
// Returns whether it was appended.
bool appendUtf8(std::string& text, char32_t codePoint, std::size_t maxBytes);

// Removes the last UTF-8 character (all its bytes); nothing when empty.
void popUtf8(std::string& text);

// A field's keys for one frame: typed code points 32 and up except 127
// (none while Control is held) are appended within maxBytes; Backspace,
// pressed or auto-repeated, removes the last character. Returns whether
// the text changed.
bool editUtf8Field(std::string& text, std::size_t maxBytes, const Input& input);

} // namespace korvane
