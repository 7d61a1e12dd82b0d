// The abbreviated wheels shipped in the program's "Formula" folder: one file
// for every wheel the program offers, each in the line format the program
// reads, each keeping its guarantee (every t of the v selected numbers lie
// together in at least one ticket) with no ticket to spare, checked here over
// every t-set.
#include "base/U_generalunit.h"
#include "support/ProgramFolder.h"
#include "wheels/WheelOptions.h"
#include "wheels/WheelWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Mask = std::uint32_t;

struct OfferedWheel {
    int k;  // numbers per ticket
    int v;  // selected numbers
    int t;  // guarantee "t if t"
    std::string file;
};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// k = 5, 6, 7; v from k + 1 to 24; t from 2 to the smaller of k - 1 and 5.
std::vector<OfferedWheel> OfferedWheels() {
    std::vector<OfferedWheel> wheels;
    for (int k = 5; k <= 7; ++k)
        for (int v = k + 1; v <= 24; ++v)
            for (int t = 2; t <= std::min(k - 1, 5); ++t)
                wheels.push_back({k, v, t,
                                  "0" + std::to_string(k) + "-" + TwoDigits(v) + "-" + std::to_string(t) + "if" +
                                      std::to_string(t) + ".Wheels"});
    return wheels;
}

std::int64_t Binomial(int n, int r) {
    if (r < 0 || r > n) return 0;
    std::int64_t value = 1;
    for (int i = 1; i <= r; ++i) value = value * (n - r + i) / i;
    return value;
}

// Index of a set among all sets of its size (colexicographic order).
std::int64_t Rank(Mask set) {
    std::int64_t rank = 0;
    for (int i = 1; set; set &= set - 1, ++i) rank += Binomial(std::countr_zero(set), i);
    return rank;
}

// Calls f for every subset of `set` with r elements.
template <class F>
void ForEachSubset(Mask set, int r, Mask chosen, F&& f) {
    if (r == 0) {
        f(chosen);
        return;
    }
    for (Mask rest = set; std::popcount(rest) >= r; rest &= rest - 1) {
        const Mask lowest = rest & (~rest + 1);
        ForEachSubset(rest & ~lowest, r - 1, chosen | lowest, f);
    }
}

std::string Numbers(Mask set) {
    std::string text;
    for (; set; set &= set - 1) text += (text.empty() ? "" : " ") + std::to_string(std::countr_zero(set) + 1);
    return text;
}

// Reads a pattern file as it must be written: lines ended by CR LF, each holding
// exactly k different positions from 1 to v, ascending, separated by single
// blanks. A line that breaks this fails the test; the lines read are returned.
std::vector<std::string> ReadStrictLines(const std::string& bytes, const OfferedWheel& wheel) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << wheel.file << ": the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = wheel.file + " line " + std::to_string(i + 1) + " \"" + line + "\"";
        int previous = 0, count = 0;
        std::size_t at = 0;
        bool wellFormed = !line.empty();
        while (wellFormed && at <= line.size()) {
            const std::size_t blank = std::min(line.find(' ', at), line.size());
            const std::string token = line.substr(at, blank - at);
            wellFormed = !token.empty() && token.size() <= 2 && token[0] != '0' &&
                         std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!wellFormed) break;
            const int position = std::stoi(token);
            wellFormed = position > previous && position <= wheel.v;
            previous = position;
            ++count;
            at = blank + 1;
        }
        EXPECT_TRUE(wellFormed && count == wheel.k) << where;
    }
    return lines;
}

Mask TicketOf(const std::string& line) {
    Mask ticket = 0;
    for (const int position : ParseNumberList(line)) ticket |= Mask{1} << (position - 1);
    return ticket;
}

class ShippedWheels : public ProgramFolderTest {
protected:
    std::string Read(const OfferedWheel& wheel) const { return folder.ReadFile("Formula/" + wheel.file); }
};

// The folder holds exactly the offered wheels, and the formula list of each
// key (k and the number of selected numbers) offers its guarantees.
TEST_F(ShippedWheels, FolderHoldsOneFileForEveryOfferedWheel) {
    std::vector<std::string> expected, found;
    for (const OfferedWheel& wheel : OfferedWheels()) expected.push_back(wheel.file);
    for (const auto& entry : fs::directory_iterator(folder.File("Formula")))
        found.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);

    for (int k = 5; k <= 7; ++k)
        for (int v = k + 1; v <= 24; ++v) {
            std::vector<std::string> formulas;
            for (int t = 2; t <= std::min(k - 1, 5); ++t)
                formulas.push_back(std::to_string(t) + "if" + std::to_string(t));
            EXPECT_EQ(ListFormulas(folder.File("Formula"), WheelKey(k, v)), formulas) << WheelKey(k, v);
        }
}

// Every t-set of the v positions is counted over the tickets that hold it: none
// may be missing, and every ticket must hold a t-set that no other ticket holds
// (a ticket without one could be left out).
TEST_F(ShippedWheels, EveryWheelKeepsItsGuaranteeWithNoTicketToSpare) {
    for (const OfferedWheel& wheel : OfferedWheels()) {
        SCOPED_TRACE(wheel.file);
        const std::vector<std::string> lines = ReadStrictLines(Read(wheel), wheel);
        ASSERT_FALSE(lines.empty());
        EXPECT_LT(static_cast<std::int64_t>(lines.size()), Binomial(wheel.v, wheel.k))
            << "no smaller than the full wheel";

        std::vector<Mask> tickets;
        for (const std::string& line : lines) tickets.push_back(TicketOf(line));
        std::vector<std::uint32_t> holders(Binomial(wheel.v, wheel.t), 0);
        for (const Mask ticket : tickets) ForEachSubset(ticket, wheel.t, 0, [&](Mask set) { ++holders[Rank(set)]; });

        int missing = 0;
        ForEachSubset((Mask{1} << wheel.v) - 1, wheel.t, 0, [&](Mask set) {
            if (holders[Rank(set)] == 0 && missing++ < 3) ADD_FAILURE() << "no ticket holds " << Numbers(set);
        });
        EXPECT_EQ(missing, 0);

        for (std::size_t i = 0; i < tickets.size(); ++i) {
            bool needed = false;
            ForEachSubset(tickets[i], wheel.t, 0, [&](Mask set) { needed = needed || holders[Rank(set)] == 1; });
            EXPECT_TRUE(needed) << "line " << i + 1 << " (" << Numbers(tickets[i]) << ") can be left out";
        }
    }
}

// The program's writer turns each file into one ticket per line: with the
// selection 1 to v, the ticket of a line holds its positions.
TEST_F(ShippedWheels, TheProgramWritesOneTicketPerLine) {
    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int n = 1; n <= 24; ++n) texts.push_back(TwoDigits(n));
    for (int n = 0; n < 24; ++n) slots[n] = texts[n].c_str();
    const std::string store = folder.File("Data/Tickets.Txt");

    for (const OfferedWheel& wheel : OfferedWheels()) {
        SCOPED_TRACE(wheel.file);
        const std::vector<std::string> lines = ReadStrictLines(Read(wheel), wheel);
        WriteAbbreviatedWheel(wheel.k, slots, store, lines, wheel.v);

        std::string expected;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (const int position : ParseNumberList(lines[i])) expected += TwoDigits(position) + "k";
            expected += "tw";
            if ((i + 1) % 100 == 0) expected += "p";
        }
        if (lines.size() % 100 != 0) expected += "p";
        EXPECT_TRUE(ReadBytes(store) == expected);
    }
}

}  // namespace
