// Damaged or foreign files in the store's place: every rewrite of the store
// (the edits, the filtering run, the bonus attachment) reads the tickets before
// the last ticket end and writes the bytes after it as they stood, after the
// last ticket and its page mark. Nothing it did not read as a ticket is lost,
// and a second rewrite finds the same bytes there.
#include "filters/engine/FilteringRun.h"
#include "generators/BonusAttachment.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketScanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A store's bytes: its tickets, then the bytes after the last ticket end.
struct DamagedStore {
    const char* name;
    std::string tickets;  // up to and with the last ticket end (and its page mark)
    std::string tail;
};

// count bytes of any value but "w" (no ticket end among them).
std::string RandomBytesWithoutTicketEnd(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes;
    while (bytes.size() < count) {
        const char byte = static_cast<char>(random() & 0xFF);
        if (byte != 'w') bytes += byte;
    }
    return bytes;
}

// count bytes of the store's own alphabet, in random order: tickets of every
// shape the reading rules accept; it ends with a ticket end.
std::string RandomStoreAlphabet(std::size_t count, unsigned seed) {
    static const std::string alphabet = std::string("0123456789kkkk  \r\n\0ttyyppw", 27);
    std::mt19937 random(seed);
    std::string bytes;
    while (bytes.size() + 1 < count) bytes += alphabet[random() % alphabet.size()];
    return bytes + "w";
}

std::string LargeStore() {
    return Paged(SampleTickets(200000));  // several mebibytes: rewritten in chunks side by side
}

const DamagedStore Stores[] = {
    {"TextWithoutTicketEnds", "", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n"},
    {"CutInsideATicket", "01k02k03ktw04k05k06kyw", "07k0"},
    {"GoodStoreThenATextLine", "01k02k03ktw04k05k06kywp", "picked 05 17 23\r\n"},
    {"RandomBytes", "", RandomBytesWithoutTicketEnd(300, 11)},
    {"RandomStoreAlphabetThenRandomBytes", RandomStoreAlphabet(400, 5), "3" + RandomBytesWithoutTicketEnd(300, 7)},
    {"LargeStoreThenText", LargeStore(), "\r\nnext: 01 02 03 04 05 06\r\n"},
};

// The tickets as the reading rules read them.
std::vector<TestTicket> ReadTickets(const std::string& bytes) {
    std::vector<TestTicket> tickets;
    ScanTickets(bytes.data(), bytes.data() + bytes.size(), [&](const Ticket& ticket) {
        tickets.push_back({{ticket.Numbers.begin(), ticket.Numbers.end()}, ticket.Status == TicketStatus::Failed});
        return true;
    });
    return tickets;
}

using Tickets = std::vector<TestTicket>;

// A rewrite of the store at a path in a program folder, and what it makes of the tickets.
struct Rewrite {
    const char* name;
    std::function<void(const TempProgramFolder& folder, const std::string& store)> run;
    std::function<Tickets(Tickets)> expected;
};

Tickets AllPassed(Tickets tickets) {
    for (TestTicket& ticket : tickets) ticket.failed = false;
    return tickets;
}

const Rewrite Rewrites[] = {
    {"DeleteTheFirst", [](const TempProgramFolder&, const std::string& store) { DeleteTicketFromFile(store, 1); },
     [](Tickets tickets) {
         if (!tickets.empty()) tickets.erase(tickets.begin());
         return tickets;
     }},
    {"Sort", [](const TempProgramFolder&, const std::string& store) { SortTicketNumbers(store, 6, 0); },
     [](Tickets tickets) {
         for (TestTicket& ticket : tickets) std::sort(ticket.numbers.begin(), ticket.numbers.end());
         return tickets;
     }},
    {"DeleteFailed", [](const TempProgramFolder&, const std::string& store) { DeleteXTaggedTickets(store); },
     [](Tickets tickets) {
         std::erase_if(tickets, [](const TestTicket& ticket) { return ticket.failed; });
         return tickets;
     }},
    {"DeletePassed", [](const TempProgramFolder&, const std::string& store) { DeleteBlankTaggedTickets(store); },
     [](Tickets tickets) {
         std::erase_if(tickets, [](const TestTicket& ticket) { return !ticket.failed; });
         return AllPassed(tickets);
     }},
    {"Add",
     [](const TempProgramFolder&, const std::string& store) {
         AddTicketToFile(store, {9, 3});
     },
     [](Tickets tickets) {
         tickets.push_back({{9, 3}, false});
         return tickets;
     }},
    {"FilteringRun",
     [](const TempProgramFolder& folder, const std::string& store) {
         const std::string lottery = folder.File("Lottery 6-49/");
         fs::create_directories(lottery);
         const FilteringResult result =
             RunFiltering(FilteringInputs{{}, "AND", store, lottery}, [](int64_t) { return false; });
         ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
     },
     AllPassed},
    {"BonusInTurn",
     [](const TempProgramFolder&, const std::string& store) {
         AppendBonusNumbers(store, BuildBonusCombinations("05", 1), BonusMode::InTurn);
     },
     [](Tickets tickets) {
         for (TestTicket& ticket : tickets) ticket.numbers.push_back(5);
         return AllPassed(tickets);
     }},
};

void PrintTo(const DamagedStore& store, std::ostream* out) { *out << store.name; }
void PrintTo(const Rewrite& rewrite, std::ostream* out) { *out << rewrite.name; }

class DamagedStoreRewrite : public ProgramFolderTest,
                            public ::testing::WithParamInterface<std::tuple<DamagedStore, Rewrite>> {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
};

TEST_P(DamagedStoreRewrite, KeepsTheBytesAfterTheLastTicketEnd) {
    const auto& [damaged, rewrite] = GetParam();
    ASSERT_EQ(damaged.tail.find('w'), std::string::npos);
    WriteBytes(Store(), damaged.tickets + damaged.tail);
    const Tickets before = ReadTickets(damaged.tickets);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(std::count(damaged.tickets.begin(), damaged.tickets.end(), 'w')));

    rewrite.run(folder, Store());
    const std::string expected = Paged(rewrite.expected(before)) + damaged.tail;
    const std::string after = ReadBytes(Store());
    EXPECT_TRUE(after.ends_with(damaged.tail)) << "the bytes after the last ticket end were not kept";
    EXPECT_TRUE(after == expected) << after.substr(0, 200) << "\nnot\n" << expected.substr(0, 200);
    EXPECT_FALSE(fs::exists(Store() + ".tmp"));

    // Rewritten again, the store keeps its tickets, its page marks and the same bytes after them.
    DeleteTicketFromFile(Store(), 0);
    EXPECT_TRUE(ReadBytes(Store()) == expected);
}

INSTANTIATE_TEST_SUITE_P(StoresAndRewrites, DamagedStoreRewrite,
                         ::testing::Combine(::testing::ValuesIn(Stores), ::testing::ValuesIn(Rewrites)),
                         [](const ::testing::TestParamInfo<std::tuple<DamagedStore, Rewrite>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
