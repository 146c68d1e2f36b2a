/*
 * Folds UTF-8 text into search-key form one character at a time. decode reads the next complete,
 * well-formed sequence. foldForSearch lowers ASCII letters itself and asks plainKey for a
 * replacement for any longer character, copying the original bytes when plainKey returns none.
 * Malformed bytes never stop the loop, and the two lookup tables are indexed by code point minus
 * the start of their block.
 */
#include "vehicle/search_text.h"

#include <array>

namespace korvane {

namespace {

// U+00C0..U+00FF; "" keeps the character (× and ÷).
constexpr std::array<std::string_view, 64> kLatin1{
    "a",  "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // À..Ï
    "d",  "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss", // Ð..ß
    "a",  "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // à..ï
    "d",  "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",  // ð..ÿ
};

// U+0100..U+017F, in the order of the block (upper and lower case pairs).
constexpr std::array<std::string_view, 128> kLatinExtendedA{
    "a",  "a",  "a",  "a",  "a",  "a",  "c",  "c",  "c",  "c",  "c",  "c",  "c",  "c",  "d",  "d",   // Ā..ď
    "d",  "d",  "e",  "e",  "e",  "e",  "e",  "e",  "e",  "e",  "e",  "e",  "g",  "g",  "g",  "g",   // Đ..ğ
    "g",  "g",  "g",  "g",  "h",  "h",  "h",  "h",  "i",  "i",  "i",  "i",  "i",  "i",  "i",  "i",   // Ġ..į
    "i",  "i",  "ij", "ij", "j",  "j",  "k",  "k",  "k",  "l",  "l",  "l",  "l",  "l",  "l",  "l",   // İ..Ŀ
    "l",  "l",  "l",  "n",  "n",  "n",  "n",  "n",  "n",  "n",  "n",  "n",  "o",  "o",  "o",  "o",   // ŀ..ŏ
    "o",  "o",  "oe", "oe", "r",  "r",  "r",  "r",  "r",  "r",  "s",  "s",  "s",  "s",  "s",  "s",   // Ő..ş
    "s",  "s",  "t",  "t",  "t",  "t",  "t",  "t",  "u",  "u",  "u",  "u",  "u",  "u",  "u",  "u",   // Š..ů
    "u",  "u",  "u",  "u",  "w",  "w",  "y",  "y",  "y",  "z",  "z",  "z",  "z",  "z",  "z",  "s",   // Ű..ſ
};

// Length of the valid UTF-8 sequence at text[i] and its code point; 0 when
// the byte starts none.
std::size_t decode(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t need = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // Lead bytes 0xC0 and 0xC1 fall to the else branch because every two-byte sequence they could
    // start is overlong; 0xF5 and above would only start code points past U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // need counts the continuation bytes after text[i], so the last one sits at i + need and must
    // be below text.size(); e.g. a three-byte lead at i = 4 passes in a 7-byte string (reads up to
    // index 6) but returns 0 in a 6-byte one.
    if (i + need >= text.size()) return 0;  // cut short by the end
    for (std::size_t k = 1; k <= need; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects three- and four-byte forms of values a shorter sequence could hold, UTF-16
    // surrogates and values above U+10FFFF, so every accepted cp is a Unicode scalar value.
    const bool overlong = (need == 2 && cp < 0x800) || (need == 3 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return need + 1;
}

std::string_view plainKey(char32_t cp)
{
    switch (cp) {
    case 0x00A0: return " ";    // no-break space
    case 0x00AB:                // «
    case 0x00BB:                // »
    case 0x201C:                // “
    case 0x201D: return "\"";  // ”
    case 0x2018:                // ‘
    case 0x2019: return "'";    // ’
    case 0x2010:                // hyphen
    case 0x2011:
    case 0x2012:
    case 0x2013:                // –
    case 0x2014: return "-";    // —
    case 0x2026: return "...";  // …
    case 0x0178: return "y";    // Ÿ
    default: break;
    }
    // An empty table entry (the × and ÷ slots) yields an empty key, which foldForSearch treats
    // like no key, copying the character unchanged.
    if (cp >= 0xC0 && cp <= 0xFF) return kLatin1[cp - 0xC0];
    if (cp >= 0x100 && cp <= 0x17F) return kLatinExtendedA[cp - 0x100];
    return {};
}

} // namespace

std::string foldForSearch(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t n = decode(text, i, cp);
        // A byte that starts no valid sequence is copied as it is and only that one byte is
        // consumed, so a valid character right after a broken one is still folded.
        if (n == 0) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // Only ASCII reaches this branch, so lowering just shifts A..Z; digits, punctuation and
        // control bytes pass through.
        if (n == 1) {
            const char c = text[i];
            out.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        } else if (const std::string_view key = plainKey(cp); !key.empty()) {
            out += key;
        } else {
            // Characters without a plain key, such as Greek or CJK letters, keep their exact input
            // bytes rather than being re-encoded from cp.
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

} // namespace korvane
