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

// Reads the ticket at t as `length` numbers in store form into its places in
// the block's arrays (its numbers, its entry in the first column, its status);
// false when the bytes are not that. Writes those places either way.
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
    : numbers_(NumbersRoom), begins_(Capacity + 1, 0), statuses_(Capacity), raws_(Capacity), rawSizes_(Capacity),
      canonical_(Capacity), marksBefore_(Capacity), offsets_(Capacity), spots_(Capacity), rows_(Capacity) {}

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
    uint8_t descents = 0;  // bytes, so that the loop stays in bytes
    for (std::size_t j = 1; j < length_; ++j) {
        const uint8_t* before = columns_.data() + (j - 1) * Capacity;
        const uint8_t* column = columns_.data() + j * Capacity;
        for (std::size_t i = 0; i < count_; ++i) descents |= static_cast<uint8_t>(before[i] >= column[i]);
    }
    ascending_ = descents == 0;
}

// Reads the run from p: tickets of `length` numbers in store form, with page
// marks between them. read(t, i) reads the ticket at t as ticket i where at
// least `reach` bytes lie before the end, readNear(t, i) where fewer do.
// Stops where the block is full (just past a ticket, as ScanTickets would), or
// before the first ticket of another shape, whose marks before it are left in
// marks.
template <class Read, class ReadNear>
const char* TicketBlock::ReadRun(const char* p, const char* end, std::size_t length, std::size_t reach, int& marks,
                                 Read&& read, ReadNear&& readNear) {
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(3 * length + 2);
    // The tickets after which the block is full, as Full() tells.
    const std::size_t limit = std::min(Capacity, (numbers_.size() - MaxTicketNumbers) / length + 1);
    // Locals, so that the loop keeps them in registers.
    const char* const base = base_;
    uint32_t* const offsets = offsets_.data();
    uint32_t* const spots = spots_.data();
    std::size_t spotCount = 0;
    // Where the run's last ticket must end: the end, or where the offsets would overflow.
    const char* const bound =
        static_cast<std::size_t>(end - base) > MaxRunOffset + size ? base + MaxRunOffset + size : end;
    std::size_t i = 0;
    const char* t = p;
    while (i < limit) {
        bool good;
        if (bound - t >= static_cast<std::ptrdiff_t>(reach) && *t != 'p') [[likely]] {
            good = read(t, i);
        } else {
            const char* const after = t;
            while (t < end && *t == 'p') ++t;
            good = bound - t >= size && readNear(t, i);
            if (!good) {
                marks = static_cast<int>(t - after);
                break;
            }
            if (t != after) spots[spotCount++] = static_cast<uint32_t>(i);
        }
        if (!good) break;
        offsets[i] = static_cast<uint32_t>(t - base);
        ++i;
        t += size;
    }
    spotCount_ = spotCount;
    run_ = count_ = i;
    used_ = i * length;
    runTicketSize_ = static_cast<std::size_t>(size);
    for (std::size_t k = 1; k <= i; ++k) begins_[k] = static_cast<uint32_t>(k * length);
    return t;
}

// Length 0: any length.
template <std::size_t Length>
const char* TicketBlock::ReadRunPlain(const char* p, const char* end, std::size_t length, int& marks) {
    if constexpr (Length != 0) length = Length;
    int* const numbers = numbers_.data();
    uint8_t* const columns = columns_.data();
    TicketStatus* const statuses = statuses_.data();
    const auto read = [=](const char* t, std::size_t i) {
        return PlainTicket{length, numbers + i * length, columns + i, statuses + i}(t);
    };
    return ReadRun(p, end, length, 3 * length + 2, marks, read, read);
}

// The usual lengths with loops the compiler unrolls.
const char* TicketBlock::ReadRunPlain(const char* p, const char* end, std::size_t length, int& marks) {
    switch (length) {
    case 5: return ReadRunPlain<5>(p, end, length, marks);
    case 6: return ReadRunPlain<6>(p, end, length, marks);
    case 7: return ReadRunPlain<7>(p, end, length, marks);
    default: return ReadRunPlain<0>(p, end, length, marks);
    }
}

#if defined(TAVELIUM_TICKET_BLOCK_VECTOR)

namespace {

// PlainTicket for a ticket of Length (at most eight) numbers, read 32 bytes
// at once where the bytes reach that far: the digits, the "k"s and the "w"
// checked by masks, the digit pairs gathered and weighed into the numbers,
// which go to the ticket's numbers and, as eight bytes, to its row.
template <std::size_t Length>
class VectorTicket {
public:
    static constexpr std::size_t Reach = 32;

    [[gnu::target("avx2")]] VectorTicket() {
        alignas(32) char letters[Reach] = {};
        alignas(32) uint8_t gather[Reach];  // each half gathers from its own 16 bytes
        std::fill(gather, gather + Reach, 0x80);
        for (std::size_t j = 0; j < Length; ++j) {
            letters[3 * j + 2] = 'k';
            for (std::size_t d = 0; d < 2; ++d) {
                const std::size_t from = 3 * j + d;
                gather[from / 16 * 16 + 2 * j + d] = static_cast<uint8_t>(from % 16);
            }
        }
        letters[3 * Length + 1] = 'w';
        letters_ = _mm256_load_si256(reinterpret_cast<const __m256i*>(letters));
        gather_ = _mm256_load_si256(reinterpret_cast<const __m256i*>(gather));
    }

    // The ticket at t, with Reach bytes from t to read. Eight numbers are
    // stored whatever Length is: those past it land where the next ticket's
    // numbers go, and the block's numbers have room for them after the last.
    [[gnu::target("avx2")]] bool operator()(const char* t, int* numbers, uint64_t* row, TicketStatus* status) const {
        constexpr uint32_t LetterPlaces = LetterMask();
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t));
        const __m256i gathered = _mm256_shuffle_epi8(_mm256_sub_epi8(bytes, _mm256_set1_epi8('0')), gather_);
        const __m128i pairs = _mm_or_si128(_mm256_castsi256_si128(gathered), _mm256_extracti128_si256(gathered, 1));
        // Every digit byte gathered, the others zero: all at most nine.
        const __m128i nine = _mm_set1_epi8(9);
        const bool digits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(pairs, nine), pairs)) == 0xFFFF;
        const uint32_t letters = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, letters_)));
        const char letter = t[3 * Length];
        const bool good = digits & ((letters & LetterPlaces) == LetterPlaces) & ((letter == 't') | (letter == 'y'));
        const __m128i weights = _mm_set1_epi16(0x010A);  // ten for the first digit, one for the second
        const __m128i values = _mm_packus_epi16(_mm_maddubs_epi16(pairs, weights), pairs);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(numbers), _mm256_cvtepu8_epi32(values));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(row), values);
        *status = letter == 'y' ? TicketStatus::Failed : TicketStatus::Passed;
        return good;
    }

    // The ticket at t, near the end of the bytes.
    [[gnu::target("avx2")]] bool Near(const char* t, int* numbers, uint64_t* row, uint8_t* column,
                                      TicketStatus* status) const {
        const bool good = PlainTicket{Length, numbers, column, status}(t);
        uint64_t bytes = 0;
        for (std::size_t j = 0; j < Length; ++j) bytes |= static_cast<uint64_t>(numbers[j] & 0xFF) << (8 * j);
        *row = bytes;
        return good;
    }

private:
    static constexpr uint32_t LetterMask() {
        uint32_t mask = 1u << (3 * Length + 1);
        for (std::size_t j = 0; j < Length; ++j) mask |= 4u << (3 * j);
        return mask;
    }

    __m256i letters_, gather_;
};

// Columns 0 to 7 of sixteen rows of eight bytes, each column's sixteen bytes
// to column + j * TicketBlock::Capacity.
[[gnu::target("avx2")]] inline void TransposeRows(const uint64_t* rows, std::size_t columns, uint8_t* column) {
    // Two rows side by side, byte by byte: word j holds both rows' byte j.
    const __m128i sideBySide = _mm_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
    __m128i x[8];
    for (int k = 0; k < 8; ++k)
        x[k] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + 2 * k)), sideBySide);
    __m128i y[8];  // four rows: dword j holds their byte j (y[2m] columns 0-3, y[2m+1] columns 4-7)
    for (int m = 0; m < 4; ++m) {
        y[2 * m] = _mm_unpacklo_epi16(x[2 * m], x[2 * m + 1]);
        y[2 * m + 1] = _mm_unpackhi_epi16(x[2 * m], x[2 * m + 1]);
    }
    __m128i z[8];  // eight rows: qword holds their byte j; z[4h + c] columns 2c and 2c+1 of rows 8h to 8h+7
    for (int h = 0; h < 2; ++h) {
        const __m128i* four = y + 4 * h;
        z[4 * h + 0] = _mm_unpacklo_epi32(four[0], four[2]);
        z[4 * h + 1] = _mm_unpackhi_epi32(four[0], four[2]);
        z[4 * h + 2] = _mm_unpacklo_epi32(four[1], four[3]);
        z[4 * h + 3] = _mm_unpackhi_epi32(four[1], four[3]);
    }
    for (std::size_t c = 0; c < 4; ++c) {
        const __m128i even = _mm_unpacklo_epi64(z[c], z[4 + c]);
        const __m128i odd = _mm_unpackhi_epi64(z[c], z[4 + c]);
        if (2 * c < columns) _mm_storeu_si128(reinterpret_cast<__m128i*>(column + 2 * c * TicketBlock::Capacity), even);
        if (2 * c + 1 < columns)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(column + (2 * c + 1) * TicketBlock::Capacity), odd);
    }
}

}  // namespace

// Flattened, so that the run's loop and the ticket's reading are compiled
// together for the vector instructions. The rows go to the columns sixteen
// tickets at a time.
template <std::size_t Length>
[[gnu::target("avx2"), gnu::flatten]] const char* TicketBlock::ReadRunVector(const char* p, const char* end,
                                                                             int& marks) {
    const VectorTicket<Length> read;
    uint64_t* const rows = rows_.data();
    int* const numbers = numbers_.data();
    uint8_t* const columns = columns_.data();
    TicketStatus* const statuses = statuses_.data();
    p = ReadRun(
        p, end, Length, VectorTicket<Length>::Reach, marks,
        [=](const char* t, std::size_t i) { return read(t, numbers + i * Length, rows + i, statuses + i); },
        [=](const char* t, std::size_t i) {
            return read.Near(t, numbers + i * Length, rows + i, columns + i, statuses + i);
        });
    std::size_t i = 0;
    for (; i + 16 <= run_; i += 16) TransposeRows(rows + i, Length, columns_.data() + i);
    for (; i < run_; ++i)
        for (std::size_t j = 0; j < Length; ++j) columns_[j * Capacity + i] = static_cast<uint8_t>(rows[i] >> (8 * j));
    return p;
}

const char* TicketBlock::ReadRunVector(const char* p, const char* end, std::size_t length, int& marks) {
    switch (length) {
    case 1: return ReadRunVector<1>(p, end, marks);
    case 2: return ReadRunVector<2>(p, end, marks);
    case 3: return ReadRunVector<3>(p, end, marks);
    case 4: return ReadRunVector<4>(p, end, marks);
    case 5: return ReadRunVector<5>(p, end, marks);
    case 6: return ReadRunVector<6>(p, end, marks);
    case 7: return ReadRunVector<7>(p, end, marks);
    case 8: return ReadRunVector<8>(p, end, marks);
    default: return ReadRunPlain(p, end, length, marks);
    }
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
        p = reading == Reading::Fastest && HasVectorReading() ? ReadRunVector(p, end, length, marks)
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
