/*
 * Checks that text is cut into lines at CRLF, LF or a lone CR, with the break removed and no empty
 * line after a final break. It also checks that ReadTextLines gives the same lines for a written
 * file and raises EFileError for the two names the test never wrote.
 */
#include "base/TextFileLines.h"

#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A CR pairs only with an LF right after it: in "a\n\r\nb" the LF ends "a" and the CRLF ends an
// empty line, while "a\r\rb" holds one empty line between two lone CRs.
TEST(TextFileLines, LinesEndAtCrLfLfOrALoneCr) {
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a \t\r\n", {"a \t"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a 01\r\nb 02\nc 03\r\rd 04", {"a 01", "b 02", "c 03", "", "d 04"}},  // every kind in one text
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

TEST(TextFileLines, AMissingFileIsAnError) {
    TempProgramFolder folder;
    EXPECT_THROW(ReadTextLines(folder.File("none.txt")), EFileError);
    EXPECT_THROW(ReadTextLines(folder.File("Drawings")), EFileError);
    folder.WriteFile("some.txt", "1/2/2014 01 02\r\n1/5/2014 03 04\r\n");
    EXPECT_EQ(ReadTextLines(folder.File("some.txt")), (Lines{"1/2/2014 01 02", "1/5/2014 03 04"}));
    folder.WriteFile("mixed.txt", "a 01\r\nb 02\nc 03\r\rd 04");
    EXPECT_EQ(ReadTextLines(folder.File("mixed.txt")), (Lines{"a 01", "b 02", "c 03", "", "d 04"}));
}

}  // namespace
