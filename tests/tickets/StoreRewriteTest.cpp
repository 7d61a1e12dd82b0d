// Rewriting a store of several mebibytes (worked on in chunks side by side)
// gives exactly the bytes of one plain pass over its tickets, whatever the
// store's paging and whatever the rule keeps, drops or re-marks: stores as
// the writers write them (whose chunks go out as they were read) and stores
// with other paging or bytes the writers never write, and bytes after the
// last ticket, which follow the rewritten tickets as they stood.
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/StoreFile.h"
#include "tickets/BlockRewrite.h"
#include "tickets/StoreRewrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// 200050 tickets leave a last partial page of 50 (200050 % 100). FullLastPage trims this to
// 200000.
constexpr int StoreTickets = 200050;  // several mebibytes, a last partial page

// One ticket of a store: its bytes there and what a reader makes of them.
struct Piece {
    // The ticket's bytes in the store. Some shapes set these to other forms than TicketBytes
    // writes.
    std::string bytes;
    // What a reader makes of the bytes. The expected result is built from this, so a shape that
    // changes the bytes changes this to match.
    TestTicket ticket;
};

// Each piece starts in store form, with bytes and ticket agreeing, until a shape changes them.
std::vector<Piece> AsWritten(int count) {
    std::vector<Piece> pieces;
    for (const TestTicket& ticket : SampleTickets(count))
        pieces.push_back({TicketBytes(ticket.numbers, ticket.failed), ticket});
    return pieces;
}

// The pieces joined with a page mark after each ticket i for which markAfter(i).
std::string Join(const std::vector<Piece>& pieces, const std::function<bool(std::size_t)>& markAfter) {
    std::string bytes;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bytes += pieces[i].bytes;
        if (markAfter(i)) bytes += 'p';
    }
    return bytes;
}

// Marks after every 100th ticket and after the last one, as Paged does. For 200050 tickets, both i
// = 199999 and i = 200049 get a mark. Because of the OR, a full last page gets only one.
bool WritersMark(std::size_t i, std::size_t count) { return i % 100 == 99 || i + 1 == count; }

// Lines of text without a ticket end, beginning with a "p", over 5 MiB.
std::string LongText() {
    // The text holds no "w", so it holds no ticket end, and each line starts with "p", the page
    // mark byte. 5u << 20 is 5242880 bytes.
    std::string text;
    while (text.size() < (5u << 20)) text += "picked 05 17 23 on page " + std::to_string(text.size()) + "\r\n";
    return text;
}

// One way to lay out the store's bytes, with the tickets a reader must find in them.
struct StoreShape {
    const char* name;
    // Changes made to the pieces here flow into the expected tickets, because the test collects
    // them after build.
    std::function<std::string(std::vector<Piece>&)> build;  // may change the pieces
    // Appended unchanged to the expected bytes after the repaged tickets.
    std::string tail;  // the bytes after the tickets, written after them as they stood
};

const StoreShape Shapes[] = {
    {"AsWritten",
     [](std::vector<Piece>& pieces) {
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"FullLastPage",
     [](std::vector<Piece>& pieces) {
         // 200050 / 100 * 100 = 200000, so the last page holds exactly 100 tickets.
         pieces.resize(pieces.size() / 100 * 100);
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"NoClosingMark",
     [](std::vector<Piece>& pieces) { return Join(pieces, [](std::size_t i) { return i % 100 == 99; }); }, ""},
    {"PagedEvery30",
     [](std::vector<Piece>& pieces) { return Join(pieces, [](std::size_t i) { return i % 30 == 29; }); }, ""},
    {"NoMarks", [](std::vector<Piece>& pieces) { return Join(pieces, [](std::size_t) { return false; }); }, ""},
    {"OneMarkMissing",
     [](std::vector<Piece>& pieces) {
         // Index 123499 is a page end (123499 % 100 == 99). Dropping its mark runs two pages
         // together as 200 tickets.
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()) && i != 123499; });
     },
     ""},
    {"OneMarkTwice",
     [](std::vector<Piece>& pieces) {
         // Index 149999 ends a page, so its mark and this inserted "p" stand side by side.
         pieces[150000].bytes.insert(0, "p");  // after the mark that ends ticket 150000's page
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"MarksBeforeTheFirstTicketAndInsideOne",
     [](std::vector<Piece>& pieces) {
         pieces[70001].bytes.insert(3, "p");  // "01kp02k...": read as a page mark, not a number
         // The expected bytes are always Paged output, so this leading mark and the one inside
         // ticket 70001 must not reach the rewritten store.
         return "p" + Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"TicketsInOtherForms",
     [](std::vector<Piece>& pieces) {
         // i takes 7, 50028, 100049 and 150070. Each of these becomes "5 N\r\n" with "w" or "yw":
         // blank- and CR-ended single digits that read as the numbers 5 and N.
         for (std::size_t i = 7; i < pieces.size(); i += 50021) {
             TestTicket& ticket = pieces[i].ticket;
             pieces[i].bytes = "5 " + std::to_string(ticket.numbers[1]) + "\r\n" + (ticket.failed ? "yw" : "w");
             // The numbers the reader takes from the new bytes. The status is kept, so a bare "w"
             // stands for a passed ticket.
             ticket.numbers = {5, ticket.numbers[1]};
         }
         // A line feed is passed over by the reader, so it adds no ticket.
         pieces[90000].bytes = "\n" + pieces[90000].bytes;  // a line feed between two tickets
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"LengthsChange",
     [](std::vector<Piece>& pieces) {
         // Adds a number from 81 to 99 (81 + i % 19) to 700 tickets. Their bytes grow, so chunk
         // offsets differ from the unchanged store.
         for (std::size_t i = 100000; i < 100700; ++i)
             pieces[i].ticket.numbers.push_back(81 + static_cast<int>(i % 19));
         pieces[150001].ticket.numbers.pop_back();
         pieces[160000].ticket.numbers[2] = 100;  // three digits: not in store form
         // Rebuilds bytes for 100000 through 100699 and for the single tickets 150001 and 160000.
         // 100699 falls inside the range and is rebuilt again.
         for (const std::size_t i :
              {std::size_t{100000}, std::size_t{100699}, std::size_t{150001}, std::size_t{160000}})
             for (std::size_t j = i; j < (i == 100000 ? 100700 : i + 1); ++j)
                 pieces[j].bytes = TicketBytes(pieces[j].ticket.numbers, pieces[j].ticket.failed);
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); });
     },
     ""},
    {"BytesAfterTheLastTicket",
     [](std::vector<Piece>& pieces) {
         // Numbers with no ticket end after the last page mark. The rewrite must keep them as they
         // stood.
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); }) + "01k0";
     },
     "01k0"},
    {"TextAfterTheLastTicket",  // longer than the stretches the rewrite searches for a ticket end
     [](std::vector<Piece>& pieces) {
         return Join(pieces, [&](std::size_t i) { return WritersMark(i, pieces.size()); }) + LongText();
     },
     LongText()},
};

// A rule and what it makes of the tickets (index 1-based).
struct RuleCase {
    // A rule given in two forms, one per output type the rewrite may hand it, with the tickets it
    // should yield.
    const char* name;
    std::function<void(const Ticket&, int64_t, store_rewrite_detail::ChunkOutput&)> chunkRule;
    std::function<void(const Ticket&, int64_t, store_rewrite_detail::PassOutput&)> passRule;
    // Maps the 0-based test tickets to the expected ones.
    std::function<std::vector<TestTicket>(const std::vector<TestTicket>&)> expected;
};

template <class Out>
void Remark(const Ticket& ticket, int64_t index, Out& out) {
    // Index is 1-based: multiples of 3 flip the status. Remainder 1 restates the status the ticket
    // already has, so its bytes stay the same.
    if (index % 3 == 0)
        out.Restatus(ticket, ticket.Status == TicketStatus::Failed ? TicketStatus::Passed : TicketStatus::Failed);
    else if (index % 3 == 1)
        out.Restatus(ticket, ticket.Status);
    else
        out.Unchanged(ticket);
}

std::vector<TestTicket> Remarked(std::vector<TestTicket> tickets) {
    for (std::size_t i = 0; i < tickets.size(); ++i)
        if ((i + 1) % 3 == 0) tickets[i].failed = !tickets[i].failed;
    return tickets;
}

template <class Out>
void DropTheFifthAndRemark(const Ticket& ticket, int64_t index, Out& out) {
    // Writing nothing for index 5 drops that ticket, which is position 4 in the 0-based expected
    // list.
    if (index != 5) Remark(ticket, index, out);
}

template <class Out>
void ReverseSome(const Ticket& ticket, int64_t index, Out& out) {
    // Only every 1000th ticket is rewritten, reversed and marked Failed. Its 0-based position is
    // 999, 1999 and so on.
    if (index % 1000 != 0) {
        out.Unchanged(ticket);
        return;
    }
    std::vector<int> reversed(ticket.Numbers.rbegin(), ticket.Numbers.rend());
    out.Write(reversed, TicketStatus::Failed);
}

const RuleCase Rules[] = {
    {"KeepsEveryTicket", [](const Ticket& t, int64_t, auto& out) { out.Unchanged(t); },
     [](const Ticket& t, int64_t, auto& out) { out.Unchanged(t); }, [](const std::vector<TestTicket>& t) { return t; }},
    {"Remarks", [](const Ticket& t, int64_t i, auto& out) { Remark(t, i, out); },
     [](const Ticket& t, int64_t i, auto& out) { Remark(t, i, out); },
     [](const std::vector<TestTicket>& t) { return Remarked(t); }},
    {"DropsTheFifthAndRemarks", [](const Ticket& t, int64_t i, auto& out) { DropTheFifthAndRemark(t, i, out); },
     [](const Ticket& t, int64_t i, auto& out) { DropTheFifthAndRemark(t, i, out); },
     [](const std::vector<TestTicket>& t) {
         std::vector<TestTicket> remarked = Remarked(t);
         remarked.erase(remarked.begin() + 4);
         return remarked;
     }},
    {"RewritesSome", [](const Ticket& t, int64_t i, auto& out) { ReverseSome(t, i, out); },
     [](const Ticket& t, int64_t i, auto& out) { ReverseSome(t, i, out); },
     [](const std::vector<TestTicket>& t) {
         std::vector<TestTicket> rewritten = t;
         for (std::size_t i = 999; i < rewritten.size(); i += 1000)
             rewritten[i] = {{rewritten[i].numbers.rbegin(), rewritten[i].numbers.rend()}, true};
         return rewritten;
     }},
};

// Lets gtest print a parameter by its name rather than dumping its contents.
void PrintTo(const StoreShape& shape, std::ostream* out) { *out << shape.name; }
void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.name; }

class StoreRewrite : public ProgramFolderTest, public ::testing::WithParamInterface<std::tuple<StoreShape, RuleCase>> {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
};

TEST_P(StoreRewrite, GivesTheBytesOfOnePlainPass) {
    // Structured bindings bind the shape and rule from the parameter tuple.
    const auto& [shape, rule] = GetParam();
    std::vector<Piece> pieces = AsWritten(StoreTickets);
    const std::string bytes = shape.build(pieces);
    // 3u << 20 is 3 MiB. Below this, the chunked path this test targets may not be taken.
    ASSERT_GT(bytes.size(), 3u << 20) << "large enough to be worked on in chunks";
    WriteBytes(Store(), bytes);
    std::vector<TestTicket> tickets;
    // Collected after build, so the shape's changes to the tickets are included.
    for (const Piece& piece : pieces) tickets.push_back(piece.ticket);

    {
        // The block ends the StoreFile's life before the store is read back.
        StoreFile store(Store());
        RewriteTicketStore(Store(), store, [&](const Ticket& ticket, int64_t index, auto& out) {
            // The generic lambda is instantiated once per output type. if constexpr picks
            // chunkRule for ChunkOutput and passRule for the other, so each form sees only its own
            // type.
            if constexpr (std::is_same_v<std::decay_t<decltype(out)>, store_rewrite_detail::ChunkOutput>)
                rule.chunkRule(ticket, index, out);
            else
                rule.passRule(ticket, index, out);
        });
    }
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing several mebibytes of
    // bytes.
    EXPECT_TRUE(ReadBytes(Store()) == Paged(rule.expected(tickets)) + shape.tail);
}

// Every shape meets every rule: 12 shapes by 4 rules gives 48 tests.
INSTANTIATE_TEST_SUITE_P(ShapesAndRules, StoreRewrite,
                         ::testing::Combine(::testing::ValuesIn(Shapes), ::testing::ValuesIn(Rules)),
                         [](const ::testing::TestParamInfo<std::tuple<StoreShape, RuleCase>>& info) {
                             // Test names are the shape and rule names joined by "_".
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The same stores rewritten block by block, by rules that decide the
// tickets' statuses.
struct BlockRuleCase {
    // Block rules return one decision per ticket instead of writing through an output.
    const char* name;
    std::function<TicketDecision(const Ticket&, int64_t)> decide;
    std::function<std::vector<TestTicket>(const std::vector<TestTicket>&)> expected;
};

// Each rule's expected function must mirror decide with 0-based positions.
const BlockRuleCase BlockRules[] = {
    {"KeepsEveryTicket", [](const Ticket&, int64_t) { return TicketDecision::Unchanged; },
     [](const std::vector<TestTicket>& t) { return t; }},
    {"Remarks",
     [](const Ticket& ticket, int64_t index) {
         const bool failed = ticket.Status == TicketStatus::Failed;
         if (index % 3 == 0) return failed ? TicketDecision::Passed : TicketDecision::Failed;
         // A ticket at an index with remainder 1 is given the status it already has, matching
         // Remarked.
         if (index % 3 == 1) return failed ? TicketDecision::Failed : TicketDecision::Passed;
         return TicketDecision::Unchanged;
     },
     [](const std::vector<TestTicket>& t) { return Remarked(t); }},
    {"FailsSomePassesTheOthers",
     [](const Ticket&, int64_t index) { return index % 7 < 3 ? TicketDecision::Failed : TicketDecision::Passed; },
     [](const std::vector<TestTicket>& t) {
         std::vector<TestTicket> decided = t;
         for (std::size_t i = 0; i < decided.size(); ++i) decided[i].failed = (i + 1) % 7 < 3;
         return decided;
     }},
};

void PrintTo(const BlockRuleCase& rule, std::ostream* out) { *out << rule.name; }

class StoreRewriteByBlocks : public ProgramFolderTest,
                             public ::testing::WithParamInterface<std::tuple<StoreShape, BlockRuleCase>> {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
};

TEST_P(StoreRewriteByBlocks, GivesTheBytesOfOnePlainPass) {
    const auto& [shape, rule] = GetParam();
    std::vector<Piece> pieces = AsWritten(StoreTickets);
    const std::string bytes = shape.build(pieces);
    WriteBytes(Store(), bytes);
    std::vector<TestTicket> tickets;
    for (const Piece& piece : pieces) tickets.push_back(piece.ticket);

    {
        StoreFile store(Store());
        RewriteTicketStoreByBlocks(
            Store(), store, [&](const TicketBlock& block, int64_t before, BlockStretch, TicketDecision* decisions) {
                // The callback fills one decision per ticket of the block. before counts the
                // tickets ahead of the block, so before + 1 + i is the ticket's 1-based index in
                // the whole store. For example, before = 1000 and i = 0 gives index 1001.
                for (std::size_t i = 0; i < block.Size(); ++i)
                    decisions[i] = rule.decide(block.At(i), before + 1 + static_cast<int64_t>(i));
            });
    }
    // The expected bytes are built as in the plain rewrite test, so both rewrites must give
    // identical output.
    EXPECT_TRUE(ReadBytes(Store()) == Paged(rule.expected(tickets)) + shape.tail);
}

// 12 shapes by 3 block rules gives 36 tests.
INSTANTIATE_TEST_SUITE_P(ShapesAndRules, StoreRewriteByBlocks,
                         ::testing::Combine(::testing::ValuesIn(Shapes), ::testing::ValuesIn(BlockRules)),
                         [](const ::testing::TestParamInfo<std::tuple<StoreShape, BlockRuleCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
