#include "platform/text/Ansi.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    std::set<std::string> characters;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
        const std::string utf8 = AnsiToUtf8(Byte(b));
        EXPECT_EQ(Utf8ToAnsi(utf8), Byte(b)) << "byte " << b;
        characters.insert(utf8);
    }
    EXPECT_EQ(characters.size(), 256u);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(Ansi, BytesBecomeTheirWindows1252Characters) {
    const std::pair<int, const char*> cases[] = {
        {'A', "A"},
        {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x81, "\xC2\x81"},      // undefined: U+0081
        {0x82, "\xE2\x80\x9A"},  // U+201A
        {0x85, "\xE2\x80\xA6"},  // ellipsis
        {0x8A, "\xC5\xA0"},      // S caron
        {0x8D, "\xC2\x8D"},
        {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},
        {0x91, "\xE2\x80\x98"},  // left single quote
        {0x99, "\xE2\x84\xA2"},  // trade mark
        {0x9D, "\xC2\x9D"},
        {0x9F, "\xC5\xB8"},  // Y diaeresis
        {0xA0, "\xC2\xA0"},
        {0xA3, "\xC2\xA3"},
        {0xE9, "\xC3\xA9"},
        {0xFF, "\xC3\xBF"},
    };
    for (const auto& [byte, utf8] : cases) {
        EXPECT_EQ(AnsiToUtf8(Byte(byte)), utf8) << "byte " << byte;
        EXPECT_EQ(Utf8ToAnsi(utf8), Byte(byte)) << "byte " << byte;
    }
    EXPECT_EQ(AnsiToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(AnsiToUtf8("Caf\xE9 \x80"
                         "5"),
              "Caf\xC3\xA9 \xE2\x82\xAC"
              "5");
}

TEST(Ansi, CharactersWithoutAByteBecomeQuestionMarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xC2\x85", "?"},  // U+0085: 0x85 is the ellipsis
        {"\xC2\x80", "?"},  // U+0080: 0x80 is the euro sign
        {"\xC5\x81", "?"},  // L stroke
        {"a\xE4\xB8\xAD"
         "b",
         "a?b"},                    // a CJK character
        {"\xF0\x9F\x98\x80", "?"},  // outside the basic plane: one character, one "?"
        {"\xEF\xBF\xBD", "?"},      // the replacement character
    };
    for (const auto& [utf8, ansi] : cases) EXPECT_EQ(Utf8ToAnsi(utf8), ansi) << utf8;
}

TEST(Ansi, InvalidUtf8BecomesQuestionMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", "?"},
        {"\x80", "?"},  // a continuation byte alone
        {"a\xBF\xBF"
         "b",
         "a??b"},
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xE0\x80\xAF", "???"},       // overlong "/"
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", "?????"},
        {"\xE2\x82", "?"},  // a euro sign cut short at the end
        {"\xE2\x82"
         "A",
         "?A"},  // ... and inside the text
        {"\xE2\x82\xE2\x82\xAC", "?\x80"},
        {"\xC3", "?"},
        {"\xC3\xC3\xA9", "?\xE9"},
    };
    for (const auto& [utf8, ansi] : cases) {
        SCOPED_TRACE(testing::PrintToString(utf8));
        EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    }
}

}  // namespace
