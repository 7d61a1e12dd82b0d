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

// A text is valid UTF-8 only when every byte belongs to a whole, allowed
// sequence; a Windows-1252 text may happen to be one.
TEST(Ansi, ValidUtf8IsWholeAllowedSequencesThroughout) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"Pick 3", true},
        {"Espa\xC3\xB1"
         "a Lotto",
         true},  // also the Windows-1252 bytes of "EspaÃ±a Lotto"
        {"\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD", true},
        {"Espa\xF1"
         "a Lotto",
         false},
        {"\x80", false},
        {"\xC0\xAF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE2\x82", false},          // cut short at the end
        {"\xE2\x82"
         "A",
         false},
        {"ok\xC3", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(text);
}

TEST(Ansi, AFileNameShowsItsUtf8AndReadsEveryOtherByteAsWindows1252) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/Pr\xC3\xB8ject 1", "/tmp/Pr\xC3\xB8ject 1"},                                  // UTF-8 stays
        {"/tmp/\xE5\xBD\xA9/\xF0\x9F\x98\x80", "/tmp/\xE5\xBD\xA9/\xF0\x9F\x98\x80"},        // beyond the code page
        {"Loter\355a \321and\372 \200", "Loter\303\255a \303\221and\303\272 \342\202\254"},  // Windows-1252 bytes
        {"a\xC3", "a\xC3\x83"},                                                              // a sequence cut short
        {"\xC3\xC3\xBC", "\xC3\x83\xC3\xBC"},              // a lead byte, then a whole one
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
        {"", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(FileNameToUtf8(name), shown) << name;
}

}  // namespace
