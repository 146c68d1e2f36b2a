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

// What a field's keys did in one frame.
struct FieldEdit {
    bool changed = false;
    // The first typed character the interface font cannot show, refused
    // (0: none). A character the font lacks would be drawn as a box.
    char32_t refused = 0;
};

// A field's keys for one frame: typed code points 32 and up except the
// controls 127-159 (none while Control is held) are appended within maxBytes
// when the interface font has them; Backspace, pressed or auto-repeated,
// removes the last character.
FieldEdit editUtf8Field(std::string& text, std::size_t maxBytes, const Input& input);

// The message for a refused character, naming it by its code ("U+1F600"),
// since it cannot be drawn.
std::string refusedCharacterMessage(char32_t codePoint);

} // namespace korvane
