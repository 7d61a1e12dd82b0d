/*
 * Turns the pattern lines of an abbreviated wheel into tickets. Each line lists 1-based positions
 * into the selection; the first k positions pick number texts through slots, and those numbers
 * become one ticket sorted ascending. CheckAbbreviatedWheel reads every line only to raise its
 * refusals. WriteAbbreviatedWheel reads the lines again, writes one Passed ticket per line and
 * commits once every line has been read. Both check k and n before reading any line.
 */
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "base/U_generalunit.h"
#include "tickets/TicketStoreWriter.h"
#include "wheels/WheelSlots.h"
#include "wheels/WheelWriters.h"

#include <utility>

namespace {

constexpr int MinAbbreviatedK = 2;
constexpr int MaxAbbreviatedK = 7;
constexpr int SlotCount = 80;

std::string LineName(std::size_t index, const std::string& line) {
    return "Wheel line " + IntToStr(static_cast<int64_t>(index + 1)) + " \"" + QuoteForMessage(line) + "\"";
}

}  // namespace

namespace {

void CheckTicketSize(int k, int n) {
    if (k < MinAbbreviatedK || k > MaxAbbreviatedK)
        throw Exception("An abbreviated wheel takes 2 to 7 numbers per ticket, not " + IntToStr(k) + ".");
    if (n < 0 || n > SlotCount)
        throw Exception("An abbreviated wheel takes at most 80 selected numbers, not " + IntToStr(n) + ".");
}

// The numbers of the ticket of pattern line index, in ascending order, at
// numbers; raises the refusal that names the line.
void ReadTicket(std::size_t index, const std::string& line, int k, int n, const char* const slots[80], int* numbers) {
    std::vector<int> positions;
    try {
        positions = ParseNumberList(line);
    } catch (const EConvertError& error) {
        // The parse error keeps its type and gains the line's name in front.
        throw EConvertError(LineName(index, line) + ": " + error.what());
    }
    if (positions.size() < static_cast<std::size_t>(k))
        throw Exception(LineName(index, line) + " holds " + IntToStr(static_cast<int64_t>(positions.size())) +
                        " positions; a ticket needs " + IntToStr(k) + ".");
    // Only the first k positions are used: with k = 3, the line "2 5 9 11" takes positions 2, 5
    // and 9 and ignores 11.
    for (int j = 0; j < k; ++j) {
        const int position = positions[j];
        if (position < 1 || position > n)
            throw Exception(LineName(index, line) + ": position " + IntToStr(position) + " is outside 1 to " +
                            IntToStr(n) + ".");
        // Position p reads slot p - 1, so position 1 is the first selected number.
        const std::optional<int> number = SlotNumber(slots[position - 1]);
        if (!number)
            throw Exception(LineName(index, line) + ": selected number " + IntToStr(position) + " has no number text.");
        numbers[j] = *number;
    }
    // At most seven numbers: an insertion sort.
    for (int j = 1; j < k; ++j)
        for (int m = j; m > 0 && numbers[m - 1] > numbers[m]; --m) std::swap(numbers[m - 1], numbers[m]);
}

}  // namespace

void CheckAbbreviatedWheel(int k, const char* const slots[80], const std::vector<std::string>& lines, int n) {
    CheckTicketSize(k, n);
    // CheckTicketSize has already held k to at most 7, so this array fits every ticket.
    int numbers[MaxAbbreviatedK];
    for (std::size_t i = 0; i < lines.size(); ++i) ReadTicket(i, lines[i], k, n, slots, numbers);
}

void WriteAbbreviatedWheel(int k, const char* const slots[80], const std::string& path,
                           const std::vector<std::string>& lines, int n) {
    CheckTicketSize(k, n);
    TicketStoreWriter writer(path);  // abandoned, store untouched, when a line is refused
    int numbers[MaxAbbreviatedK];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ReadTicket(i, lines[i], k, n, slots, numbers);
        writer.Write({numbers, static_cast<std::size_t>(k)}, TicketStatus::Passed);
    }
    writer.Commit();
}
