#include "tickets/StoreRewrite.h"

#include "platform/Exceptions.h"
#include "tickets/AtomicFileWriter.h"
#include "tickets/ByteCount.h"
#include "tickets/OrderedTurn.h"
#include "tickets/PageIndex.h"
#include "tickets/ParallelFor.h"


namespace store_rewrite_detail {

namespace {

constexpr uint64_t ChunkBytes = 1u << 20;
// A chunk longer than this (a long stretch without a ticket end) sends the
// store down the one-pass path, whose buffer handles it.
constexpr uint64_t MaxChunkBytes = 4u << 20;
// Smaller stores are rewritten in one pass.
constexpr uint64_t SmallStoreBytes = 2 * ChunkBytes;

struct ChunkWriteFailure {
    int Error;
};

// Just past the first "w" at or after from; 0 when there is none before the
// end of the file, or none within MaxChunkBytes (then tooFar is set).
uint64_t TicketEndAfter(const StoreFile& store, uint64_t from, bool& tooFar) {
    char window[64 * 1024];
    for (uint64_t at = from; at < store.Size(); at += sizeof(window)) {
        if (at - from > MaxChunkBytes) {
            tooFar = true;
            return 0;
        }
        const std::size_t got = store.ReadAt(at, window, sizeof(window));
        if (const void* found = std::memchr(window, 'w', got))
            return at + static_cast<uint64_t>(static_cast<const char*>(found) - window) + 1;
        if (got < sizeof(window)) break;
    }
    return 0;
}

void FinishRewrite(AtomicFileWriter& file, int64_t kept, uint64_t offset, const std::vector<int>* appended) {
    std::vector<char> tail(MaxEncodedTicketSize + 2);
    char* out = tail.data();
    PageCounter pages(static_cast<int>(kept % TicketsPerPage));
    if (appended) {
        out = EncodeTicket(out, *appended, TicketStatus::Passed);
        if (pages.Count()) *out++ = 'p';
    }
    if (pages.Partial()) *out++ = 'p';
    if (const int error = file.WriteAt(offset, tail.data(), static_cast<std::size_t>(out - tail.data())))
        file.Fail(error);
    file.Commit();
}

// The blocks of the chunk's output with a page mark after every ticket that
// completes a page, counting keptBefore tickets written before the chunk.
// Returns the number of marks.
std::size_t BlocksWithPageMarks(const ChunkOutput& output, int64_t keptBefore, std::vector<iovec>& blocks) {
    static char mark = 'p';
    blocks.clear();
    const std::vector<uint64_t>& ends = output.Ends();
    // The tickets after which a mark follows: the first completes the current
    // page, then every 100th.
    std::size_t nextMark = static_cast<std::size_t>(TicketsPerPage - 1 - keptBefore % TicketsPerPage);
    std::size_t marks = 0;
    uint64_t position = 0;  // output offset where the current block begins
    for (const ChunkOutput::Block& block : output.Blocks()) {
        const char* bytes = (block.Encoded ? output.EncodedBytes().data() : output.Input()) + block.Begin;
        uint64_t done = 0;
        while (nextMark < ends.size() && ends[nextMark] <= position + block.Size) {
            const uint64_t upTo = ends[nextMark] - position;
            if (upTo > done) blocks.push_back({const_cast<char*>(bytes + done), static_cast<std::size_t>(upTo - done)});
            blocks.push_back({&mark, 1});
            done = upTo;
            nextMark += TicketsPerPage;
            ++marks;
        }
        if (block.Size > done) blocks.push_back({const_cast<char*>(bytes + done), static_cast<std::size_t>(block.Size - done)});
        position += block.Size;
    }
    return marks;
}

}  // namespace

std::vector<uint64_t> ChunkBounds(const StoreFile& store) {
    if (store.Size() <= SmallStoreBytes) return {};
    std::vector<uint64_t> bounds = {0};
    for (uint64_t nominal = ChunkBytes; nominal < store.Size(); nominal += ChunkBytes) {
        if (nominal < bounds.back()) continue;
        bool tooFar = false;
        const uint64_t bound = TicketEndAfter(store, nominal, tooFar);
        if (tooFar) return {};
        if (bound == 0) break;
        if (bound < store.Size()) bounds.push_back(bound);
    }
    bounds.push_back(store.Size());
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (bounds[i] - bounds[i - 1] > MaxChunkBytes) return {};
    return bounds;
}

void RunChunks(const std::string& path, const StoreFile& store, const std::vector<uint64_t>& bounds,
               const std::function<void(const char*, const char*, int64_t, ChunkOutput&)>& scan,
               const std::vector<int>* appended) {
    // One per worker, each on cache lines of its own: the output's vectors
    // change with every ticket.
    struct alignas(128) Slot {
        std::vector<char> input;
        ChunkOutput output;
        std::vector<iovec> blocks;
    };
    AtomicFileWriter file(path);
    const auto readChunk = [&](std::size_t chunk, std::vector<char>& input) {
        const std::size_t length = static_cast<std::size_t>(bounds[chunk + 1] - bounds[chunk]);
        input.resize(length);
        if (store.ReadAt(bounds[chunk], input.data(), length) != length)
            throw EFileError("Read File Error: " + path + " (the file changed while it was read)");
    };

    std::vector<Slot> slots(WorkerCount());

    // Every "w" ends a ticket, so counting them gives each chunk's first index.
    std::vector<int64_t> firstIndex(bounds.size());
    ParallelFor(bounds.size() - 1, [&](std::size_t chunk, std::size_t worker) {
        std::vector<char>& input = slots[worker].input;
        readChunk(chunk, input);
        firstIndex[chunk + 1] = static_cast<int64_t>(CountByte(input.data(), input.size(), 'w'));
    });
    for (std::size_t chunk = 1; chunk < firstIndex.size(); ++chunk) firstIndex[chunk] += firstIndex[chunk - 1];

    // Chunks are read and run through the rule side by side and written in
    // file order: each waits for the one before it to be written, which tells
    // its place and page phase.
    OrderedTurn writeTurn;
    std::atomic<bool> failed{false};
    int64_t keptBefore = 0;  // these two belong to the chunk whose turn it is
    uint64_t offset = 0;
    try {
        ParallelFor(bounds.size() - 1, [&](std::size_t chunk, std::size_t worker) {
            Slot& own = slots[worker];
            try {
                readChunk(chunk, own.input);
                scan(own.input.data(), own.input.data() + own.input.size(), firstIndex[chunk], own.output);
                if (!writeTurn.Await(chunk, failed)) return;
                const std::size_t marks = BlocksWithPageMarks(own.output, keptBefore, own.blocks);
                if (const int error = file.WriteAt(offset, own.blocks.data(), static_cast<int>(own.blocks.size())))
                    throw ChunkWriteFailure{error};
                keptBefore += static_cast<int64_t>(own.output.Ends().size());
                offset += own.output.Size() + marks;
                writeTurn.Pass(chunk);
            } catch (...) {
                failed = true;
                throw;
            }
        });
    } catch (const ChunkWriteFailure& failure) {
        file.Fail(failure.Error);
    }
    FinishRewrite(file, keptBefore, offset, appended);
    ForgetPageIndex(path);
}

}  // namespace store_rewrite_detail
