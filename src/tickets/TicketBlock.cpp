#include "tickets/TicketBlock.h"

#include "tickets/TicketScanner.h"

#include <algorithm>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TAVELIUM_TICKET_BLOCK_VECTOR 1
#endif

namespace {

// Room for the numbers of a block of tickets of the usual length; a block of
// long tickets holds fewer of them.
constexpr std::size_t NumbersRoom = TicketBlock::Capacity * 8 + MaxTicketNumbers;

// A run's offsets are 32 bits wide; a run stops well before they would overflow.
constexpr std::size_t MaxRunOffset = std::numeric_limits<uint32_t>::max() - (1u << 16);

// The count of numbers of the ticket in store form at p (after any page
// marks), or 0 when the ticket there stands in another form.
std::size_t StoreFormLength(const char* p, const char* end) {
    while (p < end && *p == 'p') ++p;
    std::size_t count = 0;
    while (end - p >= 3 && count < MaxTicketNumbers && ticket_scan_detail::IsDigit(p[0]) &&
           ticket_scan_detail::IsDigit(p[1]) && p[2] == 'k') {
        ++count;
        p += 3;
    }
    const bool ended = end - p >= 2 && (p[0] == 't' || p[0] == 'y') && p[1] == 'w';
    return ended ? count : 0;
}

bool HasVectorReading() {
#if defined(TAVELIUM_TICKET_BLOCK_VECTOR)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

// Reads the ticket at t as `length` numbers in store form into the block's
// arrays at ticket i (numbers, column entry, status); false when the bytes
// are not that. Writes its arrays either way.
struct PlainTicket {
    std::size_t length;
    int* numbers;          // the ticket's first number
    uint8_t* column;       // the ticket's entry in the first column
    TicketStatus* status;  // the ticket's status

    [[gnu::always_inline]] bool operator()(const char* t) const {
        uint32_t bad = 0;
        for (std::size_t j = 0; j < length; ++j, t += 3) {
            const unsigned tens = static_cast<unsigned char>(t[0] - '0');
            const unsigned ones = static_cast<unsigned char>(t[1] - '0');
            bad |= (tens > 9) | (ones > 9) | (t[2] != 'k');
            const unsigned value = tens * 10 + ones;
            numbers[j] = static_cast<int>(value);
            column[j * TicketBlock::Capacity] = static_cast<uint8_t>(value);
        }
        bad |= (t[0] != 't' && t[0] != 'y') | (t[1] != 'w');
        *status = t[0] == 'y' ? TicketStatus::Failed : TicketStatus::Passed;
        return bad == 0;
    }
};

}  // namespace

TicketBlock::TicketBlock()
    : numbers_(NumbersRoom),
      begins_(Capacity + 1, 0),
      statuses_(Capacity),
      raws_(Capacity),
      rawSizes_(Capacity),
      canonical_(Capacity),
      marksBefore_(Capacity),
      offsets_(Capacity),
      spots_(Capacity) {}

void TicketBlock::Clear() {
    count_ = 0;
    used_ = 0;
    run_ = 0;
    runTicketSize_ = 0;
    spotCount_ = 0;
    marksAfter_ = 0;
    regular_ = false;
    ascending_ = false;
    length_ = 0;
}

void TicketBlock::Add(const Ticket& ticket, int marksBefore) {
    const std::size_t i = count_++;
    for (std::size_t j = 0; j < ticket.Numbers.size(); ++j) numbers_[used_ + j] = ticket.Numbers[j];
    used_ += ticket.Numbers.size();
    begins_[i + 1] = static_cast<uint32_t>(used_);
    statuses_[i] = ticket.Status;
    raws_[i] = ticket.Raw;
    rawSizes_[i] = static_cast<uint32_t>(ticket.RawSize);
    canonical_[i] = ticket.Canonical;
    marksBefore_[i] = marksBefore;
}

void TicketBlock::Seal(int marksAfter) {
    marksAfter_ = marksAfter;
    ascending_ = false;
    length_ = count_ == 0 ? 0 : begins_[1];
    regular_ = used_ == length_ * count_;
    // The run's tickets all have the first one's length, and numbers below 100.
    for (std::size_t i = std::max<std::size_t>(run_, 1); regular_ && i < count_; ++i)
        regular_ = begins_[i + 1] - begins_[i] == length_;
    uint32_t outside = 0;
    for (std::size_t k = run_ * length_; k < used_; ++k) outside |= static_cast<uint32_t>(numbers_[k]) >= ColumnLimit;
    regular_ = regular_ && !outside;
    if (!regular_) return;
    if (columns_.size() < length_ * Capacity) columns_.resize(length_ * Capacity);
    for (std::size_t j = 0; j < length_; ++j) {
        uint8_t* column = columns_.data() + j * Capacity;
        const int* from = numbers_.data() + j;
        for (std::size_t i = run_; i < count_; ++i) column[i] = static_cast<uint8_t>(from[i * length_]);
    }
    int32_t descents = 0;
    for (std::size_t j = 1; j < length_; ++j) {
        const uint8_t* before = columns_.data() + (j - 1) * Capacity;
        const uint8_t* column = columns_.data() + j * Capacity;
        for (std::size_t i = 0; i < count_; ++i) descents |= before[i] >= column[i];
    }
    ascending_ = descents == 0;
}

// Reads the run from p: tickets of `length` numbers in store form, parse(t,
// i) reading the one at t as ticket i, with page marks between them. Stops
// where the block is full (just past a ticket, as ScanTickets would), or
// before the first ticket of another shape, whose marks before it are left
// in marks.
template <class ParseTicket>
const char* TicketBlock::ReadRun(const char* p, const char* end, std::size_t length,
                                                               int& marks, ParseTicket&& parse) {
    const std::size_t size = 3 * length + 2;
    // The tickets after which the block is full, as Full() tells.
    const std::size_t limit = std::min(Capacity, (numbers_.size() - MaxTicketNumbers) / length + 1);
    uint32_t* const offsets = offsets_.data();
    std::size_t i = 0;
    const char* t = p;
    while (i < limit) {
        const char* const after = t;
        while (t < end && *t == 'p') ++t;
        const std::size_t offset = static_cast<std::size_t>(t - base_);
        if (static_cast<std::size_t>(end - t) < size || offset > MaxRunOffset || !parse(t, i)) {
            marks = static_cast<int>(t - after);
            break;
        }
        offsets[i] = static_cast<uint32_t>(offset);
        if (t != after) spots_[spotCount_++] = static_cast<uint32_t>(i);
        ++i;
        t += size;
    }
    run_ = count_ = i;
    used_ = i * length;
    runTicketSize_ = size;
    for (std::size_t k = 1; k <= i; ++k) begins_[k] = static_cast<uint32_t>(k * length);
    return t;
}

const char* TicketBlock::ReadRunPlain(const char* p, const char* end, std::size_t length, int& marks) {
    return ReadRun(p, end, length, marks, [&](const char* t, std::size_t i) {
        return PlainTicket{length, numbers_.data() + i * length, columns_.data() + i, statuses_.data() + i}(t);
    });
}

#if defined(TAVELIUM_TICKET_BLOCK_VECTOR)

namespace {

// PlainTicket for a ticket of up to eight numbers, read 32 bytes at once where
// the bytes reach that far: the digits, the "k"s and the "w" checked by masks,
// the digit pairs gathered and weighed into the numbers.
class VectorTicket {
public:
    static constexpr std::size_t Reach = 32;

    [[gnu::target("avx2")]] VectorTicket(std::size_t length, const char* end) : length_(length), end_(end) {
        alignas(16) char letters[Reach] = {};
        alignas(16) uint8_t gather[2][16];
        std::fill(&gather[0][0], &gather[0][0] + 32, 0x80);
        for (std::size_t j = 0; j < length; ++j) {
            digitPlaces_ |= 3u << (3 * j);
            letterPlaces_ |= 4u << (3 * j);
            letters[3 * j + 2] = 'k';
            for (std::size_t d = 0; d < 2; ++d) {
                const std::size_t from = 3 * j + d;
                gather[from / 16][2 * j + d] = static_cast<uint8_t>(from % 16);
            }
        }
        letterPlaces_ |= 1u << (3 * length + 1);
        letters[3 * length + 1] = 'w';
        lettersLow_ = _mm_load_si128(reinterpret_cast<const __m128i*>(letters));
        lettersHigh_ = _mm_load_si128(reinterpret_cast<const __m128i*>(letters + 16));
        gatherLow_ = _mm_load_si128(reinterpret_cast<const __m128i*>(gather[0]));
        gatherHigh_ = _mm_load_si128(reinterpret_cast<const __m128i*>(gather[1]));
    }

    [[gnu::target("avx2")]] bool operator()(const char* t, int* numbers, uint8_t* column, TicketStatus* status) const {
        if (static_cast<std::size_t>(end_ - t) < Reach) return PlainTicket{length_, numbers, column, status}(t);
        const __m128i zero = _mm_set1_epi8('0');
        const __m128i nine = _mm_set1_epi8(9);
        const __m128i weights = _mm_set1_epi16(0x010A);  // ten for the first digit, one for the second
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 16));
        const __m128i digitsLow = _mm_sub_epi8(low, zero);
        const __m128i digitsHigh = _mm_sub_epi8(high, zero);
        const uint32_t digits = Mask(_mm_cmpeq_epi8(_mm_min_epu8(digitsLow, nine), digitsLow),
                                     _mm_cmpeq_epi8(_mm_min_epu8(digitsHigh, nine), digitsHigh));
        const uint32_t letters = Mask(_mm_cmpeq_epi8(low, lettersLow_), _mm_cmpeq_epi8(high, lettersHigh_));
        const char letter = t[3 * length_];
        const bool good = (digits & digitPlaces_) == digitPlaces_ && (letters & letterPlaces_) == letterPlaces_ &&
                          (letter == 't' || letter == 'y');
        const __m128i pairs =
            _mm_or_si128(_mm_shuffle_epi8(digitsLow, gatherLow_), _mm_shuffle_epi8(digitsHigh, gatherHigh_));
        const __m128i values = _mm_packus_epi16(_mm_maddubs_epi16(pairs, weights), pairs);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(numbers), _mm256_cvtepu8_epi32(values));
        const uint64_t bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(values));
        for (std::size_t j = 0; j < length_; ++j) column[j * TicketBlock::Capacity] = static_cast<uint8_t>(bytes >> (8 * j));
        *status = letter == 'y' ? TicketStatus::Failed : TicketStatus::Passed;
        return good;
    }

private:
    [[gnu::target("avx2")]] static uint32_t Mask(__m128i low, __m128i high) {
        return static_cast<uint32_t>(_mm_movemask_epi8(low)) | static_cast<uint32_t>(_mm_movemask_epi8(high)) << 16;
    }

    std::size_t length_;
    const char* end_;
    uint32_t digitPlaces_ = 0;
    uint32_t letterPlaces_ = 0;
    __m128i lettersLow_, lettersHigh_, gatherLow_, gatherHigh_;
};

}  // namespace

// Flattened, so that the run's loop and the ticket's reading are compiled
// together for the vector instructions.
[[gnu::target("avx2"), gnu::flatten]] const char* TicketBlock::ReadRunVector(const char* p, const char* end,
                                                                             std::size_t length, int& marks) {
    const VectorTicket read(length, end);
    return ReadRun(p, end, length, marks, [&](const char* t, std::size_t i) {
        return read(t, numbers_.data() + i * length, columns_.data() + i, statuses_.data() + i);
    });
}

#else

const char* TicketBlock::ReadRunVector(const char* p, const char* end, std::size_t length, int& marks) {
    return ReadRunPlain(p, end, length, marks);
}

#endif

const char* TicketBlock::Fill(const char* p, const char* end, Reading reading) {
    Clear();
    base_ = p;
    int marks = 0;
    const std::size_t length = StoreFormLength(p, end);
    if (length > 0) {
        if (columns_.size() < length * Capacity) columns_.resize(length * Capacity);
        p = reading == Reading::Fastest && length <= 8 && HasVectorReading() ? ReadRunVector(p, end, length, marks)
                                                                            : ReadRunPlain(p, end, length, marks);
    }
    if (!Full() && p < end) {
        p = ScanTickets(
            p, end,
            [&](const Ticket& ticket) {
                Add(ticket, marks);
                marks = 0;
                return !Full();
            },
            [&] {
                ++marks;
                return true;
            });
    }
    Seal(marks);
    return p;
}
