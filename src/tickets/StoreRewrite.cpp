#include "tickets/StoreRewrite.h"

#include "platform/Exceptions.h"
#include "platform/AtomicFileWriter.h"
#include "tickets/ByteCount.h"
#include "tickets/PageIndex.h"
#include "tickets/ParallelFor.h"

#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <sys/mman.h>

namespace store_rewrite_detail {

namespace {

constexpr uint64_t ChunkBytes = 1u << 20;
// A chunk longer than this (a long stretch without a ticket end) sends the
// store down the one-pass path, whose buffer handles it.
constexpr uint64_t MaxChunkBytes = 4u << 20;
// Smaller stores are rewritten in one pass.
constexpr uint64_t SmallStoreBytes = 2 * ChunkBytes;
// Larger stores are cut into chunks twice as long: every chunk costs a few
// hand-offs between the workers (each a wake-up), which a store of hundreds of
// megabytes would otherwise pay hundreds of times over, and a chunk's input
// buffer, taken in 2 MiB pages, holds either length.
constexpr uint64_t LargeStoreBytes = 64u << 20;
// A chunk ends just past a page mark that follows a ticket end within this
// many bytes, else just past the ticket end: a store as the writers write it
// is then cut at page marks, and its chunks are written as they were read.
constexpr uint64_t PageMarkSearchBytes = 64u << 10;
// Chunks read, worked on or waiting for their write, per worker.
constexpr std::size_t ChunksInFlightPerWorker = 2;

struct ChunkWriteFailure {
    int Error;
};

// Just past the first "wp" at or after from when one lies within
// PageMarkSearchBytes, else just past the first "w"; 0 when there is no "w"
// before limit, or none within MaxChunkBytes (then tooFar is set).
uint64_t ChunkEndAfter(const StoreFile& store, uint64_t from, uint64_t limit, bool& tooFar) {
    constexpr std::size_t WindowBytes = 4096;
    char window[WindowBytes + 1];  // one byte more: the one after a "w" at the window's end
    uint64_t ticketEnd = 0;
    for (uint64_t at = from; at < limit; at += WindowBytes) {
        if (at - from > MaxChunkBytes) {
            tooFar = true;
            return 0;
        }
        const std::size_t got =
            store.ReadAt(at, window, static_cast<std::size_t>(std::min<uint64_t>(sizeof(window), limit - at)));
        const std::size_t scanned = std::min(got, WindowBytes);
        for (const char* p = window; (p = static_cast<const char*>(std::memchr(p, 'w', scanned - (p - window)))); ++p) {
            const uint64_t end = at + static_cast<uint64_t>(p - window) + 1;
            if (ticketEnd == 0) ticketEnd = end;
            if (end - from > PageMarkSearchBytes) return ticketEnd;
            if (static_cast<std::size_t>(p - window) + 1 < got && p[1] == 'p') return end + 1;
        }
        if (ticketEnd != 0 && at + scanned - from > PageMarkSearchBytes) return ticketEnd;
        if (got <= WindowBytes) break;  // the limit
    }
    return ticketEnd;
}

// After the chunks: the appended ticket, the closing page mark and the store's
// tail, then the commit.
void FinishRewrite(AtomicFileWriter& file, int64_t kept, uint64_t offset, const std::vector<int>* appended,
                   const StoreTail& tail) {
    std::vector<char> last(MaxEncodedTicketSize + 2);
    char* out = last.data();
    PageCounter pages(static_cast<int>(kept % TicketsPerPage));
    if (appended) {
        out = EncodeTicket(out, *appended, TicketStatus::Passed);
        if (pages.Count()) *out++ = 'p';
    }
    if (pages.Partial()) *out++ = 'p';
    const std::size_t size = static_cast<std::size_t>(out - last.data());
    if (const int error = file.WriteAt(offset, last.data(), size)) file.Fail(error);
    offset += size;
    ReadStoreTail(tail, [&](const char* bytes, std::size_t blockSize) {
        if (const int error = file.WriteAt(offset, bytes, blockSize)) file.Fail(error);
        offset += blockSize;
    });
    file.Commit();
}

// The blocks of the chunk's output with a page mark after every ticket that
// completes a page, counting keptBefore tickets written before the chunk.
// Returns the number of marks.
std::size_t BlocksWithPageMarks(const ChunkOutput& output, int64_t keptBefore, std::vector<iovec>& blocks) {
    static char mark = 'p';
    blocks.clear();
    const std::vector<uint32_t>& ends = output.Ends();
    // The tickets after which a mark follows: the first completes the current
    // page, then every 100th.
    std::size_t nextMark = static_cast<std::size_t>(TicketsPerPage - 1 - keptBefore % TicketsPerPage);
    std::size_t marks = 0;
    uint64_t position = 0;  // output offset where the current block begins
    output.ForEachBlock([&](const char* bytes, std::size_t size) {
        uint64_t done = 0;
        while (nextMark < ends.size() && ends[nextMark] <= position + size) {
            const uint64_t upTo = ends[nextMark] - position;
            if (upTo > done) blocks.push_back({const_cast<char*>(bytes + done), static_cast<std::size_t>(upTo - done)});
            blocks.push_back({&mark, 1});
            done = upTo;
            nextMark += TicketsPerPage;
            ++marks;
        }
        if (size > done) blocks.push_back({const_cast<char*>(bytes + done), static_cast<std::size_t>(size - done)});
        position += size;
    });
    return marks;
}

// The bytes of one chunk, in memory taken in pages as large as the system
// gives (fresh memory is costly to take page by page, on a virtual machine
// above all, and every chunk in flight has a buffer of its own).
class ChunkBuffer {
public:
    ChunkBuffer() = default;
    explicit ChunkBuffer(std::size_t size) {
        constexpr std::size_t LargePage = 2u << 20;
        const std::size_t rounded = (size + LargePage - 1) / LargePage * LargePage;
        bytes_.reset(static_cast<char*>(std::aligned_alloc(LargePage, rounded)));
        if (!bytes_) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        ::madvise(bytes_.get(), rounded, MADV_HUGEPAGE);
#endif
    }
    char* get() const { return bytes_.get(); }

private:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, Free> bytes_;
};

// The chunks of one rewrite, worked on by several threads. A worker takes the
// next chunk when fewer than window chunks are taken and not yet written,
// reads it into the chunk's slot, counts its tickets (which numbers the first
// ticket of every later chunk), runs the rule over it once the chunks before
// it are counted, and, when the chunk is the next to be written, writes it
// and every chunk after it that is ready. A failure stops the taking of
// chunks; the failure of the lowest chunk is the one reported.
class ChunkRun {
public:
    ChunkRun(const StoreFile& store, const std::vector<uint64_t>& bounds, const ChunkScan& scan,
             const AtomicFileWriter& file, std::size_t workers)
        : store_(store), bounds_(bounds), scan_(scan), file_(file), chunks_(bounds.size() - 1),
          window_(std::min(chunks_, workers * ChunksInFlightPerWorker)), slots_(window_), ready_(chunks_, 0),
          tickets_(chunks_, -1), firstIndex_(chunks_ + 1, 0) {}

    // One worker's loop; never throws.
    void Work() noexcept {
        for (;;) {
            std::size_t chunk;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return failed() || next_ >= chunks_ || next_ < written_ + window_; });
                if (failed() || next_ >= chunks_) return;
                chunk = next_++;
            }
            try {
                Process(chunk);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex_);
                Fail(chunk, std::current_exception());
                return;
            }
        }
    }

    // After every worker has ended: raises the failure, if any.
    void RaiseFailure(AtomicFileWriter& file) {
        if (!failure_) return;
        try {
            std::rethrow_exception(failure_);
        } catch (const ChunkWriteFailure& failure) {
            file.Fail(failure.Error);
        }
    }

    int64_t Kept() const { return kept_; }
    uint64_t Written() const { return offset_; }

private:
    struct Slot {
        ChunkBuffer input;
        std::size_t capacity = 0;
        std::size_t size = 0;
        ChunkOutput output;
        std::vector<iovec> blocks;
    };

    bool failed() const { return failedAt_ != NoFailure; }

    void Fail(std::size_t chunk, std::exception_ptr failure) {
        if (chunk < failedAt_) {
            failedAt_ = chunk;
            failure_ = std::move(failure);
        }
        changed_.notify_all();
    }

    void Read(std::size_t chunk, Slot& slot) {
        const std::size_t length = static_cast<std::size_t>(bounds_[chunk + 1] - bounds_[chunk]);
        if (slot.capacity < length) {
            slot.input = ChunkBuffer(length);
            slot.capacity = length;
        }
        slot.size = length;
        if (store_.ReadAt(bounds_[chunk], slot.input.get(), length) != length)
            throw EFileError(ReadFileError(store_.Path()) + " (the file changed while it was read)");
    }

    void Process(std::size_t chunk) {
        Slot& slot = slots_[chunk % window_];
        Read(chunk, slot);
        // Every "w" ends a ticket.
        const int64_t tickets = static_cast<int64_t>(CountByte(slot.input.get(), slot.size, 'w'));
        int64_t firstIndex;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            tickets_[chunk] = tickets;
            const std::size_t counted = counted_;
            for (; counted_ < chunks_ && tickets_[counted_] >= 0; ++counted_)
                firstIndex_[counted_ + 1] = firstIndex_[counted_] + tickets_[counted_];
            if (counted_ != counted) changed_.notify_all();
            changed_.wait(lock, [&] { return counted_ >= chunk || failedAt_ < chunk; });
            if (counted_ < chunk) return;  // a chunk before it failed
            firstIndex = firstIndex_[chunk];
        }
        scan_(slot.input.get(), slot.size, firstIndex, chunk + 1 == chunks_, slot.output);

        std::unique_lock<std::mutex> lock(mutex_);
        ready_[chunk] = 1;
        if (writing_ || written_ != chunk) return;  // the writing worker takes it up
        writing_ = true;
        while (!failed() && written_ < chunks_ && ready_[written_]) {
            const std::size_t next = written_;
            lock.unlock();
            int error = 0;
            try {
                error = Write(slots_[next % window_]);
            } catch (...) {  // out of memory for the block list
                lock.lock();
                writing_ = false;
                throw;
            }
            lock.lock();
            if (error != 0) {
                Fail(next, std::make_exception_ptr(ChunkWriteFailure{error}));
                break;
            }
            ++written_;
            changed_.notify_all();
        }
        writing_ = false;
    }

    // Writes the chunk's output where the one before it ended; 0 or the
    // system's error number.
    int Write(Slot& slot) {
        const ChunkOutput& output = slot.output;
        int error;
        std::size_t marks;
        if (output.Verbatim() && kept_ % TicketsPerPage == 0) {
            // Its page marks fall where the chunk has them.
            marks = output.VerbatimMarks();
            error = file_.WriteAt(offset_, slot.input.get(), output.VerbatimSize());
        } else {
            marks = BlocksWithPageMarks(output, kept_, slot.blocks);
            error = file_.WriteAt(offset_, slot.blocks.data(), static_cast<int>(slot.blocks.size()));
        }
        if (error != 0) return error;
        kept_ += static_cast<int64_t>(output.Ends().size());
        offset_ += output.Size() + marks;
        return 0;
    }

    static constexpr std::size_t NoFailure = std::numeric_limits<std::size_t>::max();

    const StoreFile& store_;
    const std::vector<uint64_t>& bounds_;
    const ChunkScan& scan_;
    const AtomicFileWriter& file_;
    const std::size_t chunks_;
    const std::size_t window_;
    std::vector<Slot> slots_;  // chunk i in slot i % window_

    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;             // the next chunk to take
    std::size_t written_ = 0;          // chunks written
    bool writing_ = false;             // a worker is writing
    std::vector<char> ready_;          // per chunk: worked on, waiting for its write
    std::vector<int64_t> tickets_;     // per chunk: its tickets, -1 until counted
    std::size_t counted_ = 0;          // the chunks before this one are counted
    std::vector<int64_t> firstIndex_;  // per chunk up to counted_: tickets before it
    std::size_t failedAt_ = NoFailure;
    std::exception_ptr failure_;
    // The writing worker's: tickets and bytes written.
    int64_t kept_ = 0;
    uint64_t offset_ = 0;
};

}  // namespace

std::vector<uint64_t> ChunkBounds(const StoreFile& store, uint64_t end) {
    end = std::min(end, store.Size());
    if (end <= SmallStoreBytes) return {};
    std::vector<uint64_t> bounds = {0};
    const uint64_t chunkBytes = end >= LargeStoreBytes ? 2 * ChunkBytes : ChunkBytes;
    for (uint64_t nominal = chunkBytes; nominal < end; nominal += chunkBytes) {
        if (nominal < bounds.back()) continue;
        bool tooFar = false;
        const uint64_t bound = ChunkEndAfter(store, nominal, end, tooFar);
        if (tooFar) return {};
        if (bound == 0 || bound >= end) break;
        bounds.push_back(bound);
    }
    bounds.push_back(end);
    for (std::size_t i = 1; i < bounds.size(); ++i)
        if (bounds[i] - bounds[i - 1] > MaxChunkBytes) return {};
    return bounds;
}

void RunChunks(const std::string& path, const StoreFile& store, const std::vector<uint64_t>& bounds,
               const ChunkScan& scan, const std::vector<int>* appended, const StoreTail& tail) {
    AtomicFileWriter file(path);
    const std::size_t workers = std::min(WorkerCount(), bounds.size() - 1);
    ChunkRun run(store, bounds, scan, file, workers);
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    try {
        for (std::size_t worker = 1; worker < workers; ++worker) threads.emplace_back([&run] { run.Work(); });
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the ones started share the work.
    }
    run.Work();
    for (std::thread& thread : threads) thread.join();
    run.RaiseFailure(file);
    FinishRewrite(file, run.Kept(), run.Written(), appended, tail);
    ForgetPageIndex(path);
}

}  // namespace store_rewrite_detail
