#pragma once
// Checking every ticket of the store against the numbers of one drawing: the
// count of matched main numbers is compared with a chosen count, and every
// ticket that passes becomes one row of table CheckWinning.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TADOQuery;

// The comparisons offered for the matched count, by their list index:
// ">", "<", "=", ">=", "<=".
enum class MatchComparison { Greater = 0, Less = 1, Equal = 2, AtLeast = 3, AtMost = 4 };

// True when matched stands to wanted as the comparison says; an index outside
// 0 to 4 holds for no count.
bool MatchHolds(int comparison, int matched, int wanted);

struct WinningCheck {
    std::vector<int> Winning;  // the drawing's numbers as typed: main first, bonus last
    int Comparison = static_cast<int>(MatchComparison::Equal);
    int Wanted = 0;  // the count the matched main numbers are compared with
    int BallsPerDrawing = 0;
    int BonusBallCount = 0;
};

// The numbers of a list that count as its main part and its bonus part: with
// bonus balls, a list of at least BallsPerDrawing + BonusBallCount numbers
// keeps its last BonusBallCount numbers as its bonus part; any shorter list,
// and every list of a lottery without bonus balls, is all main part.
struct MainAndBonus {
    std::size_t MainCount = 0;  // the first MainCount numbers are the main part
};
MainAndBonus SplitMainAndBonus(std::size_t listSize, int ballsPerDrawing, int bonusBallCount);

// The matched counts of one ticket. Each distinct winning number counts once,
// however often the winning list or the ticket holds it.
struct MatchCounts {
    int Main = 0;
    int Bonus = 0;
};

// The winning numbers prepared for fast comparison with many tickets.
class WinningNumbers {
public:
    explicit WinningNumbers(const WinningCheck& check);
    MatchCounts Count(const int* ticket, std::size_t size) const;

private:
    struct Part {
        uint64_t Mask[2] = {0, 0};  // numbers 0 to 127
        std::vector<int> Others;    // distinct numbers outside 0 to 127
        int Matches(const int* numbers, std::size_t size) const;
    };
    Part main_;
    Part bonus_;
    int balls_;
    int bonusBalls_;
};

// One matching ticket, as its CheckWinning row holds it. The texts are valid
// only during the call that receives them.
struct CheckWinningRow {
    int64_t MatchNo = 0;             // 1, 2, 3 ... within one check
    int64_t TicketNo = 0;            // the ticket's place in the store, from 1
    std::string_view TicketNumbers;  // "03 17 08 ": two digits and a blank each
    std::string_view Matched;        // "4", or "4 + 1" for a lottery with bonus balls
};

// Walks the store at storePath once and hands every ticket that passes the
// check to onRow, in store order; failed tickets take part like the others.
// onProgress(ticketsRead) is called after every progressEvery tickets (0: never).
// Returns the number of matching tickets. A missing or empty store gives 0; a
// store that cannot be opened raises Exception "File error!".
int64_t ScanWinningTickets(const std::string& storePath, const WinningCheck& check,
                           const std::function<void(const CheckWinningRow&)>& onRow,
                           const std::function<void(int64_t)>& onProgress = {}, int64_t progressEvery = 0);

enum class CheckResult { EmptyStore, Checked };

// The whole check into table CheckWinning through query: an empty store (size
// 0 or missing) leaves the table as it was and gives EmptyStore; a store that
// cannot be opened raises Exception "File error!" with the table unchanged.
// Otherwise the old rows are replaced by the matching tickets in one
// transaction, and query is left open on "select * from CheckWinning" at its
// first row. A failure on the way (a damaged store, a database error) rolls the
// table back to its old rows, reopens query on them and raises.
CheckResult CheckWinningTickets(TADOQuery& query, const std::string& storePath, const WinningCheck& check,
                                const std::function<void(int64_t)>& onProgress = {}, int64_t progressEvery = 0);

// Empties table CheckWinning and leaves query open on it.
void ClearCheckWinning(TADOQuery& query);
