// A file takes the store's place only when it reads by the store's reading
// rules with every number from 1 to 80 and holds a ticket (or nothing but line
// ends); the first problem is named.
#include "platform/text/MessagePaths.h"
#include "support/ProgramFolder.h"
#include "support/RandomBytes.h"
#include "tickets/StoreBytes.h"
#include "tickets/StoreCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using StoreCheckTest = ProgramFolderTest;

const char* const NoTicket = "the file holds no ticket; it is not a ticket store";

// count lines of five numbers as "Save To Txt File" writes them.
std::string TextLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "01 02 03 04 " + std::string(i % 2 ? "05" : "06") + " \r\n";
    return text;
}

TEST_F(StoreCheckTest, FilesThatReadAsAStore) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a store as written", Paged(SampleTickets(250))},
        {"an empty file", ""},
        {"line ends only", "\r\n\r\n\n"},
        {"NUL and LF passed over", std::string("01k02k\0\n03ktw\n04ktwp", 20)},
        {"blanks and CR end numbers", "01 02\r03 tw5ktwp"},
        {"tickets without numbers beside one with numbers", "twyw01ktwp"},
        {"bonus numbers and failed tags", "01k02k03k04k05k80kyw"},
        {"a last ticket without its end", "01k02ktwp03k04k"},
    };
    for (const auto& c : cases) {
        folder.WriteFile("file.Tck", c.bytes);
        EXPECT_EQ(FindStoreProblem(folder.File("file.Tck")), "") << c.name;
    }
}

TEST_F(StoreCheckTest, TheFirstProblemIsNamedWithItsTicket) {
    const struct {
        const char* name;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"random bytes", RandomBytes(5000), ""},  // only its start is fixed below
        {"HTML text", "<html>hello world</html>\r\n", "ticket 1: '<hml>hello' is not a valid integer value"},
        {"a number 81", "01k02ktw81k02ktwp", "ticket 2 holds the number 81; ticket numbers are 1 to 80"},
        {"a number 0", "01ktw00ktwp", "ticket 2 holds the number 0; ticket numbers are 1 to 80"},
        {"control bytes", "01k\x01\x02ktwp", "ticket 1: '\\x01\\x02' is not a valid integer value"},
        {"text after the last ticket", "01k02ktwpend of file", "ticket 2: 'end' is not a valid integer value"},
        {"a number 99 after the last ticket", "01k02ktwp99",
         "ticket 2 holds the number 99; ticket numbers are 1 to 80"},
        {"a ticket of 81 numbers",
         [] {
             std::string bytes;
             for (int i = 0; i < 81; ++i) bytes += "01k";
             return bytes + "tw";
         }(),
         "ticket 1: The ticket store is damaged: a ticket holds more than 80 numbers"},
        // Bytes without a whole ticket (numbers ended by "w") are no store.
        {"a ticket list of text lines", "01 02 03 04 05 \r\n06 07 08 09 10 \r\n", NoTicket},
        {"a long ticket list of text lines", TextLines(252), NoTicket},
        {"tickets without numbers", "twywtwp", NoTicket},
        {"page marks only", "ppp", NoTicket},
        {"numbers without a ticket end", "01k02k03k", NoTicket},
        {"a NUL byte", std::string(1, '\0'), NoTicket},
    };
    for (const auto& c : cases) {
        folder.WriteFile("file.Tck", c.bytes);
        const std::string problem = FindStoreProblem(folder.File("file.Tck"));
        if (c.problem.empty())
            EXPECT_EQ(problem.rfind("ticket ", 0), 0u) << c.name << ": " << problem;
        else
            EXPECT_EQ(problem, c.problem) << c.name;
    }
}

// The message that names the file ends each problem with one full stop.
TEST(StoreProblemMessage, NamesTheFileAndEndsWithAFullStop) {
    EXPECT_EQ(StoreProblemMessage("/tmp/a.Tck", NoTicket), "/tmp/a.Tck: " + std::string(NoTicket) + ".");
    const std::string folder = "/tmp/Pr\xC3\xB8ject/Tickets.Txt";
    EXPECT_EQ(StoreProblemMessage(folder, "the file does not exist"),
              PathInMessage(folder) + ": the file does not exist.");
}

TEST_F(StoreCheckTest, AFileThatCannotBeReadIsAProblem) {
    EXPECT_EQ(FindStoreProblem(folder.File("none.Tck")), "the file does not exist");
    EXPECT_EQ(FindStoreProblem(folder.File("Data")), "the file cannot be opened (Is a directory)");
}

}  // namespace
