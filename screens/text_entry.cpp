/*
 * Edits one-line UTF-8 fields. appendUtf8 encodes a code point into 1 to 4 bytes and refuses
 * surrogates, values above U+10FFFF and anything over the byte budget, so a character is never
 * split. popUtf8 removes a whole character. editUtf8Field applies one frame of typing and
 * Backspace, reporting a change and the first character the font lacks.
 */
#include "screens/text_entry.h"

#include "app/ui_font.h"

#include <cstdio>

namespace korvane {

bool appendUtf8(std::string& text, char32_t cp, std::size_t maxBytes)
{
    char bytes[4];
    std::size_t n = 0;
    // For example, U+00E9 encodes as 0xC3 0xA9 in the two-byte branch.
    if (cp < 0x80) {
        bytes[n++] = char(cp);
    } else if (cp < 0x800) {
        bytes[n++] = char(0xC0 | (cp >> 6));
        bytes[n++] = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;  // surrogates are not characters
        bytes[n++] = char(0xE0 | (cp >> 12));
        bytes[n++] = char(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        bytes[n++] = char(0xF0 | (cp >> 18));
        bytes[n++] = char(0x80 | ((cp >> 12) & 0x3F));
        bytes[n++] = char(0x80 | ((cp >> 6) & 0x3F));
        bytes[n++] = char(0x80 | (cp & 0x3F));
    } else {
        return false;
    }
    // All or nothing: a character that would exceed the budget adds no bytes.
    if (text.size() + n > maxBytes) return false;
    text.append(bytes, n);
    return true;
}

void popUtf8(std::string& text)
{
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    // Step back over continuation bytes to the character's first byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
}

FieldEdit editUtf8Field(std::string& text, std::size_t maxBytes, const Input& input)
{
    FieldEdit edit;
    // changed compares the whole text with this copy, so a Backspace on empty text or fully
    // dropped typing reports false.
    const std::string before = text;
    if (!input.controlDown()) {
        for (char32_t cp : input.typedText()) {
            if (cp < 32 || (cp >= 127 && cp < 160)) continue;  // control characters
            if (!uiFontCovers(int(cp))) {
                if (edit.refused == 0) edit.refused = cp;
                continue;
            }
            // Appends over budget are dropped silently; only font gaps set refused.
            appendUtf8(text, cp, maxBytes);
        }
    }
    // Backspace runs after the typed text, removing one character per frame.
    if (input.keyPressedOrRepeated(Key::Backspace)) popUtf8(text);
    edit.changed = text != before;
    return edit;
}

std::string refusedCharacterMessage(char32_t codePoint)
{
    char text[96];
    // %04X pads short codes to four hex digits.
    std::snprintf(text, sizeof text, "Caractère U+%04X refusé : la police du jeu ne peut pas l'afficher.",
                  unsigned(codePoint));
    return text;
}

} // namespace korvane
