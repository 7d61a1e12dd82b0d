#include "filters/engine/FilteringRun.h"

#include "filters/engine/FilterEvaluator.h"
#include "filters/engine/LogicalCondition.h"
#include "filters/engine/StoreSnapshot.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/StoreRewrite.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>

#include <unistd.h>

namespace {

// What one thread counts, with evaluators of its own (some keep scratch).
struct WorkerTally {
    std::vector<FilterEvaluator> Evaluators;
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
    explicit Tallies(std::vector<FilterEvaluator> prototype)
        : prototype_(std::move(prototype)), serial_(NextSerial()) {}

    WorkerTally& Own() {
        thread_local uint64_t ownSerial = 0;
        thread_local WorkerTally* own = nullptr;
        if (ownSerial != serial_) {
            std::lock_guard<std::mutex> lock(mutex_);
            tallies_.push_back(std::make_unique<WorkerTally>());
            tallies_.back()->Evaluators = prototype_;
            tallies_.back()->Hits.assign(prototype_.size(), 0);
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
    const std::vector<FilterEvaluator> prototype_;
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

std::vector<FilterEvaluator> PrepareEvaluators(const std::vector<TFilters_Structure>& filters) {
    std::vector<FilterEvaluator> evaluators;
    evaluators.reserve(filters.size());
    for (const TFilters_Structure& filter : filters) evaluators.emplace_back(filter);
    return evaluators;
}

FilteringResult Failure(FilteringResult result, const std::string& reason) {
    result.Outcome = FilteringOutcome::Failed;
    result.Message = "Filtering failed: " + reason + "\nThe ticket store is unchanged.";
    return result;
}

FilteringResult Run(FilteringInputs& inputs, const FilteringStopRequest& stopRequested) {
    FilteringResult result;
    result.Filters = std::move(inputs.Filters);
    for (TFilters_Structure& filter : result.Filters) filter.Hits = 0;

    const std::vector<int> matchCounts = ReadLogicalCondition(inputs.LogicalText);
    const int filterCount = static_cast<int>(result.Filters.size());
    Tallies tallies(PrepareEvaluators(result.Filters));
    StopGate gate(stopRequested);

    const std::string copyPath = inputs.LotteryPath + "tmp.Txt";
    MakeStoreSnapshot(inputs.TicketsFile, copyPath);
    StoreFile copy(copyPath);
    if (copy.GetState() == StoreFile::State::Failed || copy.GetState() == StoreFile::State::Missing)
        throw EFileError("Cannot read the copy of the ticket store " + copyPath);

    RewriteTicketStore(inputs.TicketsFile, copy, [&](const Ticket& ticket, int64_t index, auto& out) {
        WorkerTally& own = tallies.Own();
        if constexpr (std::is_same_v<std::decay_t<decltype(out)>, store_rewrite_detail::ChunkOutput>) {
            if (out.Ends().empty()) own.Evaluating = gate.Begin(index);  // a chunk's first ticket
        } else {
            own.Evaluating = gate.Begin(index);
        }
        if (!own.Evaluating) {
            ++own.Kept;
            out.Unchanged(ticket);
            return;
        }
        int met = 0;
        for (std::size_t i = 0; i < own.Evaluators.size(); ++i) {
            if (own.Evaluators[i].Met(ticket.Numbers)) {
                ++own.Hits[i];
                ++met;
            }
        }
        ++own.Read;
        const TicketStatus status =
            TicketPasses(matchCounts, met, filterCount) ? TicketStatus::Passed : TicketStatus::Failed;
        if (status == TicketStatus::Failed) ++own.Failed;
        if (status == ticket.Status)
            out.Unchanged(ticket);
        else
            out.Write(ticket.Numbers, status);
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
    try {
        return Run(inputs, stopRequested);
    } catch (const std::exception& error) {
        FilteringResult result;
        result.Filters = std::move(filters);
        for (TFilters_Structure& filter : result.Filters) filter.Hits = 0;
        return Failure(std::move(result), error.what());
    } catch (...) {
        FilteringResult result;
        result.Filters = std::move(filters);
        for (TFilters_Structure& filter : result.Filters) filter.Hits = 0;
        return Failure(std::move(result), "an unknown error");
    }
}
