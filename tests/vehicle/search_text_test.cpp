/*
 * Checks foldForSearch, which turns typed UTF-8 text into a lower-case, accent-free form for
 * matching. Accented Latin letters lose their marks, and ligatures and sharp s expand to two
 * letters. Typographic dashes, quotes, ellipsis and no-break space become ASCII, while arithmetic
 * signs, other symbols and invalid bytes pass through unchanged.
 */
#include "vehicle/search_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(SearchText, FoldsCaseAccentsLigaturesAndMarks)
{
    struct Row {
        std::string typed;
        std::string folded;
    };
    for (const Row& r : {
             Row{"", ""},
             Row{"Civic EG6", "civic eg6"},
             Row{"MODÈLE", "modele"},
             Row{"modèle", "modele"},
             Row{"Éclair à l'été", "eclair a l'ete"},
             Row{"ÇA GÂCHE", "ca gache"},
             Row{"Œuvre œil", "oeuvre oeil"},
             Row{"Æther cæcum", "aether caecum"},
             Row{"Straße", "strasse"},
             Row{"ÀÁÂÃÄÅ àáâãäå", "aaaaaa aaaaaa"},
             Row{"ÈÉÊË ÌÍÎÏ ÒÓÔÕÖØ ÙÚÛÜ Ýÿ Ññ", "eeee iiii oooooo uuuu yy nn"},
             Row{"Škoda Łada Ÿ", "skoda lada y"},
             Row{"Rouille — variante", "rouille - variante"},
             Row{"l’été « chaud »…", "l'ete \" chaud \"..."},
             Row{"«chaud»", "\"chaud\""},
             Row{"a\u00a0b", "a b"},
             Row{"2 × 3 ÷ 1", "2 × 3 ÷ 1"},        // signs stay
             Row{"€ 5 • ok", "€ 5 • ok"},            // so do other characters
             Row{"\xff" "A\xc3", "\xff" "a\xc3"},    // stray bytes kept, letters still lowered
         }) {
        EXPECT_EQ(foldForSearch(r.typed), r.folded) << r.typed;
    }
}

TEST(SearchText, EveryLatinLetterFoldsToPlainLowerCase)
{
    // Every letter of Latin-1 and Latin Extended-A folds to ASCII a..z only.
    for (char32_t cp = 0xC0; cp <= 0x17F; ++cp) {
        // These two are signs that foldForSearch keeps as they are, per the first test, so they
        // would fail the a..z check.
        if (cp == 0xD7 || cp == 0xF7) continue;  // × ÷
        std::string utf8;
        // Every code point in 0xC0..0x17F is below 0x800, so this branch always builds the
        // two-byte form: 0xE9 gives 0xC3 then 0x80|0x29 = 0xA9.
        if (cp < 0x800) {
            utf8 += char(0xC0 | (cp >> 6));
            utf8 += char(0x80 | (cp & 0x3F));
        }
        const std::string folded = foldForSearch(utf8);
        // An empty result would pass the letter loop without checking anything, so emptiness is
        // ruled out first.
        ASSERT_FALSE(folded.empty()) << std::hex << unsigned(cp);
        for (char c : folded) EXPECT_TRUE(c >= 'a' && c <= 'z') << std::hex << unsigned(cp) << " -> " << folded;
    }
}

} // namespace
} // namespace korvane
