#include "filters/engine/FilteringRun.h"

#include "filters/engine/FilterBlock.h"
#include "filters/engine/LogicalCondition.h"
#include "filters/engine/StoreSnapshot.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "tickets/BlockRewrite.h"
#include "tickets/StoreLock.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace {

// What one thread counts, with evaluators of its own (some keep scratch).
struct WorkerTally {
    std::optional<FilterBlockEvaluator> Filters;
    std::vector<int64_t> Hits;
    int64_t Read = 0;
    int64_t Failed = 0;
    int64_t Kept = 0;        // written as they stood after a stop
    bool Evaluating = true;  // the current stretch of tickets is evaluated
};

// One tally per thread that takes part in a run, found without a lock once the
// thread has its own.
class Tallies {
public:
    Tallies(FilterBlockEvaluator prototype, std::size_t filterCount)
        : prototype_(std::move(prototype)), filterCount_(filterCount), serial_(NextSerial()) {}

    WorkerTally& Own() {
        thread_local uint64_t ownSerial = 0;
        thread_local WorkerTally* own = nullptr;
        if (ownSerial != serial_) {
            std::lock_guard<std::mutex> lock(mutex_);
            tallies_.push_back(std::make_unique<WorkerTally>());
            tallies_.back()->Filters.emplace(prototype_);
            tallies_.back()->Hits.assign(filterCount_, 0);
            own = tallies_.back().get();
            ownSerial = serial_;
        }
        return *own;
    }

    const std::vector<std::unique_ptr<WorkerTally>>& All() const { return tallies_; }

private:
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> serial{0};
        return ++serial;
    }
    const FilterBlockEvaluator prototype_;
    const std::size_t filterCount_;
    const uint64_t serial_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<WorkerTally>> tallies_;
};

// Decides, as each stretch of tickets begins, whether it is evaluated. The
// first time a stop is requested, the stop point is fixed just past the latest
// stretch already begun: the stretches before it (begun, or taken and about to
// begin) are evaluated to their end, every stretch after it is kept as it stood.
class StopGate {
public:
    explicit StopGate(const FilteringStopRequest& request) : request_(request) {}

    bool Begin(int64_t firstTicket) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopAt_ == NoStop && request_(firstTicket)) stopAt_ = latestBegun_ + 1;
        if (firstTicket >= stopAt_) return false;
        latestBegun_ = std::max(latestBegun_, firstTicket);
        return true;
    }

private:
    static constexpr int64_t NoStop = std::numeric_limits<int64_t>::max();
    const FilteringStopRequest& request_;
    std::mutex mutex_;
    int64_t stopAt_ = NoStop;
    int64_t latestBegun_ = 0;
};

// storeUnchanged: false when the new store is in place although the run failed.
FilteringResult Failure(FilteringResult result, const std::string& reason, bool storeUnchanged = true) {
    result.Outcome = FilteringOutcome::Failed;
    result.Message = "Filtering failed: " + reason;
    if (storeUnchanged) result.Message += "\nThe ticket store is unchanged.";
    return result;
}

FilteringResult Run(FilteringInputs& inputs, const FilteringStopRequest& stopRequested) {
    FilteringResult result;
    result.Filters = std::move(inputs.Filters);
    for (TFilters_Structure& filter : result.Filters) filter.Hits = 0;

    const std::vector<int> matchCounts = ReadLogicalCondition(inputs.LogicalText);
    const int filterCount = static_cast<int>(result.Filters.size());
    Tallies tallies(FilterBlockEvaluator(result.Filters), result.Filters.size());
    // Whether a ticket that meets k filters passes, for every k.
    std::vector<TicketDecision> decisionFor(result.Filters.size() + 1);
    for (int k = 0; k <= filterCount; ++k)
        decisionFor[k] = TicketPasses(matchCounts, k, filterCount) ? TicketDecision::Passed : TicketDecision::Failed;
    StopGate gate(stopRequested);

    const std::string copyPath = inputs.LotteryPath + "tmp.Txt";
    const StoreLock lock(inputs.TicketsFile);  // from the copy until the new store is in place
    MakeStoreSnapshot(inputs.TicketsFile, copyPath);
    StoreFile copy(copyPath);
    if (copy.GetState() == StoreFile::State::Failed || copy.GetState() == StoreFile::State::Missing)
        throw EFileError("Cannot read the copy of the ticket store " + PathInMessage(copyPath));

    RewriteTicketStoreByBlocks(
        inputs.TicketsFile, copy,
        [&](const TicketBlock& block, int64_t before, BlockStretch stretch, TicketDecision* decisions) {
            WorkerTally& own = tallies.Own();
            const std::size_t tickets = block.Size();
            // The tickets before this many are evaluated, the others kept as they stand.
            std::size_t evaluated = tickets;
            if (stretch == BlockStretch::First) own.Evaluating = gate.Begin(before + 1);
            if (stretch == BlockStretch::Each) {
                evaluated = 0;
                while (evaluated < tickets && gate.Begin(before + 1 + static_cast<int64_t>(evaluated))) ++evaluated;
            } else if (!own.Evaluating) {
                evaluated = 0;
            }
            if (evaluated > 0) {
                FilterBlockEvaluator& filters = *own.Filters;
                filters.Evaluate(block);
                for (std::size_t f = 0; f < filters.FilterCount(); ++f) {
                    if (evaluated == tickets) {
                        own.Hits[f] += filters.MetTotal(f);
                    } else {
                        const uint8_t* met = filters.Met(f);
                        for (std::size_t t = 0; t < evaluated; ++t) own.Hits[f] += met[t];
                    }
                }
                const int32_t* metCounts = filters.MetCounts();
                int64_t failed = 0;
                for (std::size_t t = 0; t < evaluated; ++t) {
                    decisions[t] = decisionFor[metCounts[t]];
                    failed += decisions[t] == TicketDecision::Failed;
                }
                own.Read += static_cast<int64_t>(evaluated);
                own.Failed += failed;
            }
            for (std::size_t t = evaluated; t < tickets; ++t) decisions[t] = TicketDecision::Unchanged;
            own.Kept += static_cast<int64_t>(tickets - evaluated);
        });

    int64_t read = 0;
    int64_t failed = 0;
    int64_t kept = 0;
    std::vector<int64_t> hits(result.Filters.size(), 0);
    for (const std::unique_ptr<WorkerTally>& tally : tallies.All()) {
        read += tally->Read;
        failed += tally->Failed;
        kept += tally->Kept;
        for (std::size_t i = 0; i < hits.size(); ++i) hits[i] += tally->Hits[i];
    }
    if (kept > 0) {
        result.Outcome = FilteringOutcome::Aborted;
        result.Message = read == 0 ? "Filtering aborted before the first ticket: every ticket is kept as it stood."
                                   : "Filtering aborted: the first " + IntToStr(read) +
                                         " tickets carry their new marks, the other " + IntToStr(kept) +
                                         " tickets are kept as they stood.";
        return result;
    }

    // The copy's file may be the old store's last name: its cached pages are
    // freed by the last close, which need not hold up the run.
    ::unlink(copyPath.c_str());
    copy.CloseInBackground();
    for (std::size_t i = 0; i < hits.size(); ++i) result.Filters[i].Hits = static_cast<int>(hits[i]);
    result.TicketsRead = read;
    result.TicketsFailed = failed;
    result.Outcome = FilteringOutcome::Completed;
    return result;
}

}  // namespace

FilteringResult RunFiltering(FilteringInputs inputs, const FilteringStopRequest& stopRequested) {
    std::vector<TFilters_Structure> filters = inputs.Filters;
    const auto failed = [&](const std::string& reason, bool storeUnchanged) {
        FilteringResult result;
        result.Filters = std::move(filters);
        for (TFilters_Structure& filter : result.Filters) filter.Hits = 0;
        return Failure(std::move(result), reason, storeUnchanged);
    };
    try {
        return Run(inputs, stopRequested);
    } catch (const EWriteUnconfirmed& error) {
        // Only the new store's commit raises it: the store carries the new marks.
        return failed(error.what(), false);
    } catch (const std::exception& error) {
        return failed(error.what(), true);
    } catch (...) {
        return failed("an unknown error", true);
    }
}
