#pragma once
// RewriteTicketStore for a rule that decides a whole block of tickets at a
// time: the store is read into TicketBlocks (on every worker, in the chunks
// that RewriteTicketStore cuts), the rule decides each block's tickets, and
// they are handed on in order. The result is byte for byte what
// RewriteTicketStore writes for the same decisions, ticket by ticket.
#include "tickets/StoreRewrite.h"
#include "tickets/TicketBlock.h"

#include <cstdint>
#include <string>

// Which tickets of a block begin a stretch of tickets that one thread works
// through: none, the first (the block begins a chunk), or each of them (the
// store is small and rewritten in one pass).
enum class BlockStretch { None, First, Each };

namespace store_rewrite_detail {

struct BlockScratch {
    TicketBlock Block;
    TicketDecision Decisions[TicketBlock::Capacity];
};

inline BlockScratch& ThreadBlockScratch() {
    static thread_local BlockScratch scratch;
    return scratch;
}

}  // namespace store_rewrite_detail

// rule(const TicketBlock& block, int64_t firstIndex, BlockStretch stretch,
// TicketDecision* decisions): firstIndex is the number of tickets in the store
// before the block; the rule sets decisions[i] for every ticket of the block.
// It may run on several threads at once, each with a block of its own. The
// rewrite holds the store's lock, as RewriteTicketStore does.
template <class BlockRule>
void RewriteTicketStoreByBlocks(const std::string& path, const StoreFile& store, BlockRule&& rule) {
    using namespace store_rewrite_detail;
    RewriteInChunksOrOnePass(
        path, store,
        [&](char* bytes, std::size_t size, int64_t firstIndex, ChunkOutput& out) {
            BlockScratch& scratch = ThreadBlockScratch();
            const char* p = bytes;
            const char* const end = bytes + size;
            int64_t index = firstIndex;
            BlockStretch stretch = BlockStretch::First;
            while (p < end) {
                p = scratch.Block.Fill(p, end);
                rule(static_cast<const TicketBlock&>(scratch.Block), index, stretch, scratch.Decisions);
                HandOnBlock(scratch.Block, scratch.Decisions, out);
                index += static_cast<int64_t>(scratch.Block.Size());
                stretch = BlockStretch::None;
            }
        },
        [&](PassOutput& out, uint64_t ticketsEnd) {
            BlockScratch& scratch = ThreadBlockScratch();
            TicketRunReader runs(store, 0, ticketsEnd);
            const char* begin = nullptr;
            const char* end = nullptr;
            int64_t index = 0;
            while (runs.Next(begin, end)) {
                for (const char* p = begin; p < end;) {
                    p = scratch.Block.Fill(p, end);
                    rule(static_cast<const TicketBlock&>(scratch.Block), index, BlockStretch::Each, scratch.Decisions);
                    HandOnBlock(scratch.Block, scratch.Decisions, out);
                    index += static_cast<int64_t>(scratch.Block.Size());
                }
            }
        },
        nullptr);
}
