// The shared name and search fields: byte budget, whole characters.
#include "screens/text_entry.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST(TextEntry, AppendsWithinTheByteBudgetOnly)
{
    // Each case appends cp to start with a budget of max bytes and expects the result.
    struct Case {
        std::string start;
        char32_t cp;
        std::size_t max;
        std::string expected;
    };
    // The budget counts UTF-8 bytes: 'é' takes 2, so it fits after 38 bytes (40) but not after 39
    // (41); a character that would overflow leaves the text as it was rather than cut in half. '€'
    // takes 3 bytes and '🚗' 4.
    const Case cases[] = {
        {"", U'a', 40, "a"},
        {std::string(39, 'x'), U'é', 40, std::string(39, 'x')},  // two bytes would make 41
        {std::string(38, 'x'), U'é', 40, std::string(38, 'x') + "é"},
        {std::string(40, 'x'), U'a', 40, std::string(40, 'x')},
        {"", U'€', 80, "€"},
        {"", char32_t(0xD800), 80, ""},  // a lone surrogate is refused
        {"", U'🚗', 80, "🚗"},
    };
    for (const Case& c : cases) {
        std::string text = c.start;
        appendUtf8(text, c.cp, c.max);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(TextEntry, BackspaceRemovesAWholeCharacter)
{
    std::string text = "aé€🚗";
    // Each pop removes the last character's whole byte sequence: 4 bytes for the car, then 3, 2
    // and 1; the fifth pop on an empty string leaves it empty.
    popUtf8(text);
    EXPECT_EQ(text, "aé€");
    popUtf8(text);
    EXPECT_EQ(text, "aé");
    popUtf8(text);
    EXPECT_EQ(text, "a");
    popUtf8(text);
    popUtf8(text);
    EXPECT_EQ(text, "");
}

TEST(TextEntry, FieldIgnoresControlCharactersAndControlChords)
{
    Input input;
    input.beginFrame();
    // The bytes 0x7f and 0x01 are dropped, 'a' and 'b' kept, and the edit counts as a change.
    input.textEvent("a\x7f" "b\x01");
    std::string text;
    EXPECT_TRUE(editUtf8Field(text, 80, input).changed);
    EXPECT_EQ(text, "ab");

    input.beginFrame();
    // While left control is held, typed text counts as a chord and is not inserted; releasing it
    // afterwards lets the next frame type normally.
    input.keyEvent(int(Key::LeftControl), true, false);
    input.textEvent("f");
    EXPECT_FALSE(editUtf8Field(text, 80, input).changed);
    input.keyEvent(int(Key::LeftControl), false, false);

    input.beginFrame();
    // Backspace comes from a key event, not from text, and still counts as a change.
    input.keyEvent(int(Key::Backspace), true, false);
    EXPECT_TRUE(editUtf8Field(text, 80, input).changed);
    EXPECT_EQ(text, "a");
}

TEST(TextEntry, FieldTakesWhatTheInterfaceFontShowsAndRefusesTheRest)
{
    struct Case {
        const char* typed;
        const char* kept;
        char32_t refused;
    };
    // A refused character is dropped while the rest still goes in ("a🚗b" keeps "ab"), and refused
    // holds only the first refusal.
    const Case cases[] = {
        {"œuvre Œ €", "œuvre Œ €", 0},
        {"« l’été… »", "« l’été… »", 0},
        {"ÿŸ àÉ", "ÿŸ àÉ", 0},
        {"a🚗b", "ab", U'🚗'},
        {"ł₽", "", U'ł'},  // Polish ł, then the rouble: the first refusal is named
        {"x", "x", 0},             // a C1 control is not a character to type
    };
    for (const Case& c : cases) {
        Input input;
        input.beginFrame();
        input.textEvent(c.typed);
        std::string text;
        const FieldEdit edit = editUtf8Field(text, 80, input);
        EXPECT_EQ(text, c.kept) << c.typed;
        EXPECT_EQ(edit.refused, c.refused) << c.typed;
        // Each field starts empty, so changed holds exactly when something was kept.
        EXPECT_EQ(edit.changed, !text.empty()) << c.typed;
    }
    // The message names the code point as U+ followed by uppercase hex.
    EXPECT_EQ(refusedCharacterMessage(U'🚗'), "Caractère U+1F697 refusé : la police du jeu ne peut pas l'afficher.");
}
