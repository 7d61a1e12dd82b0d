// Filling a block from store bytes gives the block that reading ticket by
// ticket gives (every ticket's numbers, columns, status, bytes and the page
// marks before it, and where the reading stopped), whatever the bytes hold,
// with the AVX2 vector reading (skipped, and said so, on a processor without
// AVX2) and with the plain loop; and handing a block on to
// a chunk's output leaves exactly what handing it on ticket by ticket leaves.
#include "tickets/StoreRewrite.h"
#include "tickets/TicketBlock.h"
#include "tickets/TicketScanner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Reading = TicketBlock::Reading;

// The block as reading ticket by ticket fills it.
const char* FillOneByOne(TicketBlock& block, const char* p, const char* end) {
    block.Clear();
    int marks = 0;
    p = ScanTickets(
        p, end,
        [&](const Ticket& ticket) {
            block.Add(ticket, marks);
            marks = 0;
            return !block.Full();
        },
        [&] {
            ++marks;
            return true;
        });
    block.Seal(marks);
    return p;
}

void ExpectSameBlock(const TicketBlock& expected, const TicketBlock& block, const std::string& what) {
    ASSERT_EQ(block.Size(), expected.Size()) << what;
    ASSERT_EQ(block.Regular(), expected.Regular()) << what;
    EXPECT_EQ(block.Ascending(), expected.Ascending()) << what;
    EXPECT_EQ(block.MarksAfter(), expected.MarksAfter()) << what;
    if (block.Regular()) {
        ASSERT_EQ(block.Length(), expected.Length()) << what;
        for (std::size_t j = 0; j < block.Length(); ++j)
            ASSERT_EQ(std::memcmp(block.Column(j), expected.Column(j), block.Size()), 0) << what << ", column " << j;
    }
    for (std::size_t i = 0; i < block.Size(); ++i) {
        const Ticket want = expected.At(i);
        const Ticket got = block.At(i);
        ASSERT_EQ(std::vector<int>(got.Numbers.begin(), got.Numbers.end()),
                  std::vector<int>(want.Numbers.begin(), want.Numbers.end()))
            << what << ", ticket " << i;
        ASSERT_EQ(got.Status, want.Status) << what << ", ticket " << i;
        ASSERT_EQ(got.Raw, want.Raw) << what << ", ticket " << i;
        ASSERT_EQ(got.RawSize, want.RawSize) << what << ", ticket " << i;
        ASSERT_EQ(got.Canonical, want.Canonical) << what << ", ticket " << i;
        ASSERT_EQ(block.MarksBefore(i), expected.MarksBefore(i)) << what << ", ticket " << i;
    }
    // The run is what handing on in stretches relies on: tickets in store
    // form of one size, marks before exactly the tickets listed.
    std::vector<uint32_t> spots;
    for (std::size_t i = 0; i < block.RunSize(); ++i) {
        ASSERT_TRUE(block.At(i).Canonical) << what << ", ticket " << i;
        ASSERT_EQ(block.At(i).RawSize, block.RunTicketSize()) << what << ", ticket " << i;
        if (block.MarksBefore(i) > 0) spots.push_back(static_cast<uint32_t>(i));
    }
    EXPECT_EQ(std::vector<uint32_t>(block.RunMarkSpots().begin(), block.RunMarkSpots().end()), spots) << what;
}

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string StoreForm(std::mt19937& random, std::size_t length, bool ascending) {
    std::string bytes;
    int number = 0;
    for (std::size_t j = 0; j < length; ++j) {
        number = ascending ? number + 1 + static_cast<int>(random() % 3) : static_cast<int>(random() % 100);
        bytes += TwoDigits(number % 100) + "k";
    }
    return bytes + (random() % 2 ? "tw" : "yw");
}

// Store bytes of count tickets of `length` numbers in store form, paged as
// the writers page, with about oddPerMille tickets in a thousand of some
// other shape or with page marks elsewhere.
std::string RandomStore(std::mt19937& random, int count, std::size_t length, int oddPerMille) {
    const bool ascending = random() % 2 == 0;
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        std::string ticket = StoreForm(random, length, ascending);
        bool markAfter = i % 100 == 99 || i + 1 == count;
        if (static_cast<int>(random() % 1000) < oddPerMille) {
            switch (random() % 9) {
            case 0: ticket = StoreForm(random, length + 1, ascending); break;
            case 1: ticket = StoreForm(random, length > 0 ? length - 1 : 0, ascending); break;
            case 2: ticket = "5k" + std::to_string(random() % 60) + " 7\r" + (random() % 2 ? "yw" : "w"); break;
            case 3: ticket = (random() % 2 ? "p" : "pp") + ticket; break;
            case 4: ticket.insert(ticket.size() > 4 ? 3 : 0, "p"); break;  // a mark inside the ticket
            case 5: ticket.replace(0, 2, random() % 2 ? "127" : "130"); break;
            case 6: ticket = (random() % 2 ? "\n" : std::string(1, '\0')) + ticket; break;
            case 7: markAfter = !markAfter; break;
            case 8: ticket.replace(ticket.size() - 2, 1, ""); break;  // no status letter
            }
        }
        bytes += ticket;
        if (markAfter) bytes += 'p';
    }
    if (oddPerMille > 0 && random() % 2) bytes += "01k0";  // bytes that make no ticket
    return bytes;
}

struct Setting {
    std::size_t length;
    int oddPerMille;
};

const Setting Settings[] = {{6, 0}, {6, 3},  {6, 60}, {1, 0},  {2, 10}, {4, 0},  {5, 10}, {7, 0},
                            {8, 0}, {8, 30}, {9, 0},  {9, 20}, {12, 0}, {20, 5}, {3, 400}};

// The tests below run once per way of reading: the AVX2 vector reading (the
// fastest where the processor has AVX2) and the plain loop.
class TicketBlockReading : public ::testing::TestWithParam<Reading> {
protected:
    void SetUp() override {
        if (GetParam() == Reading::Fastest && !HasAvx2()) GTEST_SKIP() << "This processor lacks AVX2";
    }

    static bool HasAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
};

TEST_P(TicketBlockReading, FillingGivesTheBlockThatReadingTicketByTicketGives) {
    const Reading reading = GetParam();
    std::mt19937 random(20261212);
    for (const Setting& setting : Settings) {
        const std::string text = RandomStore(random, 7000, setting.length, setting.oddPerMille);
        const std::vector<char> bytes(text.begin(), text.end());  // ends where its memory ends
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        const std::string what =
            "length " + std::to_string(setting.length) + ", odd " + std::to_string(setting.oddPerMille);
        TicketBlock expected;
        TicketBlock block;
        std::size_t inRuns = 0;
        std::size_t tickets = 0;
        for (const char* p = begin; p < end;) {
            const char* const next = FillOneByOne(expected, p, end);
            ASSERT_EQ(block.Fill(p, end, reading) - begin, next - begin) << what << ", from " << p - begin;
            ExpectSameBlock(expected, block, what + ", from " + std::to_string(p - begin));
            inRuns += block.RunSize();
            tickets += block.Size();
            p = next;
        }
        if (setting.oddPerMille == 0) {
            EXPECT_EQ(inRuns, tickets) << what;
        }
    }
}

TEST_P(TicketBlockReading, FillingShortAndOddBytes) {
    const Reading reading = GetParam();
    const char* const texts[] = {
        "",
        "p",
        "ppp01k02ktw",
        "01k02ktw",
        "01k02ktwp",
        "01k02k03ktw04k05k06kywp07k08k09ktw10k11ktwpp12k13k14kywp",
        "01k02k03ktw04k05k06kyw01k02k03k04ktw",
        "00k99k00ktw99k00k99kyw",
        "tw01ktw",
        "01k02k03ktw04k05kp06kyw07k08k09ktw",
        "01k02k03ktw04k05k06k01k0",
        "01k02k03ktw04k05k06k",
        "01k02k03k04k05k06k07k08ktw01k02k03k04k05k06k07k08kyw01k02k03k04k05k06k07k08ktw",
        "01k02k03k04k05k06k07k08ktw01k02k03k04k05k06k07k08kww01k02k03k04k05k06k07k08ktw",
        "01k02k03k04k05k06k07k08ktw01k02k03k04k05k06k07k0ykyw01k02k03k04k05k06k07k08ktw",
        "01k02k03k04k05k06k07k08ktw01k02k03k04k05k06k07k08kty01k02k03k04k05k06k07k08ktw",
        "01k02k03k04k05k06ktw01k02k03k04k05k06ktw01k02k03k04k05k06ktw01k02k03k04k05k06ktw",
    };
    for (const char* text : texts) {
        const std::vector<char> bytes(text, text + std::strlen(text));
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        TicketBlock expected;
        TicketBlock block;
        const char* const next = FillOneByOne(expected, begin, end);
        ASSERT_EQ(block.Fill(begin, end, reading), next) << text;
        ExpectSameBlock(expected, block, text);
    }
}

// A damaged ticket after a run raises what reading ticket by ticket raises.
TEST_P(TicketBlockReading, ADamagedTicketAfterARunRaisesAsTheReaderDoes) {
    const Reading reading = GetParam();
    std::string run;
    for (int i = 0; i < 40; ++i) run += "01k02k03k04k05k06ktw";
    std::string tooLong;
    for (int i = 0; i <= MaxTicketNumbers; ++i) tooLong += "01k";
    for (const std::string& damaged : {std::string("01k0xk03k04k05k06ktw"), tooLong + "tw"}) {
        const std::string text = run + damaged + run;
        std::string expected;
        try {
            TicketBlock block;
            FillOneByOne(block, text.data(), text.data() + text.size());
        } catch (const std::exception& error) {
            expected = error.what();
        }
        ASSERT_FALSE(expected.empty()) << damaged;
        TicketBlock block;
        try {
            block.Fill(text.data(), text.data() + text.size(), reading);
            ADD_FAILURE() << "no error for " << damaged;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readings, TicketBlockReading, ::testing::Values(Reading::Fastest, Reading::Plain),
                         [](const ::testing::TestParamInfo<Reading>& info) {
                             return std::string(info.param == Reading::Fastest ? "Avx2" : "Plain");
                         });

// ChunkOutput's calls one ticket at a time: HandOnBlock gives it no run.
struct OneByOne {
    store_rewrite_detail::ChunkOutput& out;
    void PageMark() { out.PageMark(); }
    void Unchanged(const Ticket& ticket) { out.Unchanged(ticket); }
    void Restatus(const Ticket& ticket, TicketStatus status) { out.Restatus(ticket, status); }
};

// What a chunk's output writes: its bytes and where its tickets end.
struct Written {
    std::string input;  // the chunk after the status letters changed in it
    bool verbatim = false;
    std::size_t verbatimSize = 0;
    std::size_t verbatimMarks = 0;
    std::vector<uint32_t> ends;
    uint64_t size = 0;
    std::string bytes;
};

enum class Rule { KeepAll, FlipAll, Random };

template <bool ByRuns>
Written HandOnChunk(const std::string& text, bool endsTheStore, Rule rule, unsigned seed) {
    std::vector<char> input(text.begin(), text.end());
    store_rewrite_detail::ChunkOutput out;
    out.Start(input.data(), input.size(), 1000, endsTheStore);
    std::mt19937 random(seed);
    TicketBlock block;
    TicketDecision decisions[TicketBlock::Capacity];
    for (const char* p = input.data(); p < input.data() + input.size();) {
        p = block.Fill(p, input.data() + input.size());
        for (std::size_t i = 0; i < block.Size(); ++i) {
            const bool failed = block.At(i).Status == TicketStatus::Failed;
            switch (rule) {
            case Rule::KeepAll: decisions[i] = TicketDecision::Unchanged; break;
            case Rule::FlipAll: decisions[i] = failed ? TicketDecision::Passed : TicketDecision::Failed; break;
            case Rule::Random: decisions[i] = static_cast<TicketDecision>(random() % 3); break;
            }
        }
        if constexpr (ByRuns) {
            HandOnBlock(block, decisions, out);
        } else {
            OneByOne oneByOne{out};
            HandOnBlock(block, decisions, oneByOne);
        }
    }
    out.Finish();
    Written written;
    written.input.assign(input.begin(), input.end());
    written.verbatim = out.Verbatim();
    if (written.verbatim) {
        written.verbatimSize = out.VerbatimSize();
        written.verbatimMarks = out.VerbatimMarks();
    }
    written.ends = out.Ends();
    written.size = out.Size();
    out.ForEachBlock([&](const char* bytes, std::size_t size) { written.bytes.append(bytes, size); });
    return written;
}

// Hands the chunk on both ways, with every rule, as the store's last chunk
// and as another; returns how many times the output stayed verbatim.
int ExpectSameHandingOn(const std::string& text, const std::string& what) {
    int verbatim = 0;
    for (const bool endsTheStore : {false, true}) {
        for (const Rule rule : {Rule::KeepAll, Rule::FlipAll, Rule::Random}) {
            const std::string how =
                what + ", rule " + std::to_string(static_cast<int>(rule)) + (endsTheStore ? ", last chunk" : "");
            const Written expected = HandOnChunk<false>(text, endsTheStore, rule, 7);
            const Written written = HandOnChunk<true>(text, endsTheStore, rule, 7);
            EXPECT_TRUE(written.input == expected.input) << how;
            EXPECT_EQ(written.verbatim, expected.verbatim) << how;
            EXPECT_EQ(written.verbatimSize, expected.verbatimSize) << how;
            EXPECT_EQ(written.verbatimMarks, expected.verbatimMarks) << how;
            EXPECT_EQ(written.size, expected.size) << how;
            EXPECT_TRUE(written.ends == expected.ends) << how;
            EXPECT_TRUE(written.bytes == expected.bytes) << how;
            verbatim += written.verbatim;
        }
    }
    return verbatim;
}

TEST(TicketBlock, HandingOnARunLeavesTheOutputOfHandingOnTicketByTicket) {
    std::mt19937 random(20261213);
    int verbatim = 0;
    for (const Setting& setting : Settings) {
        for (const int count : {5000, 4321}) {  // the last page full or partial
            const std::string text = RandomStore(random, count, setting.length, setting.oddPerMille);
            verbatim +=
                ExpectSameHandingOn(text, "length " + std::to_string(setting.length) + ", odd " +
                                              std::to_string(setting.oddPerMille) + ", count " + std::to_string(count));
        }
    }
    EXPECT_GT(verbatim, 0);  // the stores as the writers write them go out as read
}

// Stores as the writers write them but for one thing, which ends the
// verbatim output somewhere in a block's run.
TEST(TicketBlock, HandingOnARunWithOneThingOutOfPlace) {
    struct Change {
        const char* name;
        int ticket;
        std::string (*apply)(const std::string& ticket);
    };
    const Change changes[] = {
        {"NoMarkAfterAPage", 199, [](const std::string& t) { return t.substr(0, t.size() - 1); }},
        {"TwoMarksAfterAPage", 299, [](const std::string& t) { return t + "p"; }},
        {"AMarkInsideAPage", 150, [](const std::string& t) { return t + "p"; }},
        {"AMarkBeforeTheFirstTicket", 0, [](const std::string& t) { return "p" + t; }},
        {"AMarkInsideATicket", 2100, [](const std::string& t) { return t.substr(0, 3) + "p" + t.substr(3); }},
        {"ALongerTicket", 2300, [](const std::string& t) { return "77k" + t; }},
        {"ATicketInAnotherForm", 2047, [](const std::string& t) { return "5 " + t; }},
        {"TheLastMarkMissing", 4320, [](const std::string& t) { return t.substr(0, t.size() - 1); }},
    };
    std::mt19937 random(20261214);
    for (const Change& change : changes) {
        std::string text;
        for (int i = 0; i < 4321; ++i) {
            std::string ticket = StoreForm(random, 6, true);
            if (i % 100 == 99 || i == 4320) ticket += 'p';
            text += i == change.ticket ? change.apply(ticket) : ticket;
        }
        ExpectSameHandingOn(text, change.name);
    }
}

}  // namespace
