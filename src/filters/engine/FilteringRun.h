#pragma once
// The filtering run on the calling thread: the store copied to "tmp.Txt" in the
// lottery folder, every ticket of the copy passed through every filter, and the
// store written anew beside itself with each ticket marked passed ("tw") or
// failed ("yw"), re-paged, and put in place of the store only when it was
// written whole. The bytes after the last ticket end (see StoreTail) follow
// the last ticket and its page mark as they stood. TBeginFiltering runs this
// on its worker thread.
#include "filters/engine/U_filters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class FilteringOutcome {
    Completed,  // every ticket marked; the copy "tmp.Txt" deleted; Hits counted
    Aborted,    // stopped on request: the tickets before the stop point carry their
                // new marks, every later ticket is written as it stood, the store
                // is paged anew; "tmp.Txt" stays; the counts are dropped
    Failed,     // the store could not be read or written: it is unchanged, unless
                // the disk did not confirm a new store that is in place all the
                // same (EWriteUnconfirmed; the message says so)
};

struct FilteringInputs {
    std::vector<TFilters_Structure> Filters;  // the run's own copy; Hits count here
    std::string LogicalText;                  // read with ReadLogicalCondition
    std::string TicketsFile;                  // the store
    std::string LotteryPath;                  // ends with "/": "tmp.Txt" goes there
};

struct FilteringResult {
    FilteringOutcome Outcome = FilteringOutcome::Failed;
    // Failed: what could not be done, and that the store is unchanged (when it
    // is). Aborted: how many tickets were marked and how many kept as they
    // stood. Else empty.
    std::string Message;
    std::vector<TFilters_Structure> Filters;  // with their Hits after a completed run
    int64_t TicketsRead = 0;                  // completed run: tickets marked
    int64_t TicketsFailed = 0;                // completed run: tickets marked failed
};

// Asked with a ticket's 1-based number in the store before it is evaluated;
// true stops the run. A large store is worked on in stretches of tickets side
// by side: there the request is asked as each stretch begins, the stretches
// already begun are finished, and every later ticket is written as it stood.
// So the tickets before one stop point always carry their new marks and every
// ticket after it its old one.
using FilteringStopRequest = std::function<bool(int64_t ticket)>;

// The filters' evaluators are prepared once, and every thread taking part
// works with its own copy of them; nothing is allocated per ticket. HighestNumber and LastDrawnNumbers are read from the
// globals. Never throws: a failure becomes a Failed result.
FilteringResult RunFiltering(FilteringInputs inputs, const FilteringStopRequest& stopRequested);
