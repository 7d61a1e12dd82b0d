#pragma once
// The filtering run: every ticket of the ticket store passed through every
// checked filter on a worker thread, and the store rewritten with each ticket
// marked passed ("tw") or failed ("yw").
//
// The run takes all its inputs when it is created, on the interface thread, and
// touches nothing of the interface afterwards: the filtering dialog polls
// FilteringDone, asks for a stop through StopFiltering, and after the run has
// ended writes the report rows into table FilterReport itself (the database is
// written on the interface thread only). The worker thread is never ended by
// force: a stop is always taken at a point where no ticket is half written.
#include "filters/engine/FilteringRun.h"
#include "filters/engine/U_filters.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TADOQuery;

// The stop request: set by the filtering dialog after the user confirmed
// "Abort filtering?", cleared by it before it starts a run. The run reads it.
extern std::atomic<bool> StopFiltering;

// One row of table FilterReport, as texts. Number is unset (null in the table)
// for the four total rows.
struct FilterReportRow {
    std::optional<std::string> Number;  // first column
    std::string Caption;                // second column
    std::string Count;                  // third column
    bool operator==(const FilterReportRow&) const = default;
};

class TBeginFiltering {
public:
    // Takes its inputs on the calling (interface) thread and starts the run at
    // once on a worker thread:
    //   filters      a copy of the main window's CheckedFilters (Hits are counted
    //                in this copy only);
    //   logicalText  the text of the main window's ComboRight, read with
    //                ReadLogicalCondition (LogicalCondition.h);
    //   ticketsFile  TicketsFile, the store to rewrite;
    //   lotteryPath  LotteryPath (ending with "/"): "tmp.Txt" is made there.
    // HighestNumber and LastDrawnNumbers are read from the globals: nothing
    // changes them while the filtering dialog is modal.
    TBeginFiltering(std::vector<TFilters_Structure> filters, std::string logicalText, std::string ticketsFile,
                    std::string lotteryPath);
    // Waits for the run to end (it is never killed).
    ~TBeginFiltering();
    TBeginFiltering(const TBeginFiltering&) = delete;
    TBeginFiltering& operator=(const TBeginFiltering&) = delete;

    // False from construction on; set true (release) as the run's very last act
    // on every path. Read it with acquire ordering (the default load): the
    // results below are then complete. An exception inside the run is caught
    // and makes the run Failed; the flag is still set.
    std::atomic<bool> FilteringDone{false};

    // Waits until the worker thread has ended. Returns at once when it has.
    void WaitFor();

    // Everything below is read only after FilteringDone is true.
    FilteringOutcome Outcome() const { return result_.Outcome; }
    // Failed: what could not be done, and that the store is unchanged.
    // Aborted: how many tickets were marked and how many kept as they stood.
    // Completed: empty.
    const std::string& Message() const { return result_.Message; }

    // The run's filters; after a completed run with their Hits (tickets that
    // met the filter). After an abort or failure the counts are dropped (0).
    const std::vector<TFilters_Structure>& Filters() const { return result_.Filters; }
    // Tickets read, passed and failed by a completed run (0 otherwise).
    int64_t TicketsRead() const { return result_.TicketsRead; }
    int64_t TicketsFailed() const { return result_.TicketsFailed; }
    int64_t TicketsPassed() const { return result_.TicketsRead - result_.TicketsFailed; }

    // The rows of table FilterReport after a completed run, in order: one per
    // filter ("1", caption, tickets that did not meet it), the separator
    // ("======", 42 "=", 18 "="), then "Total Selected", "Total Tickets",
    // "Total Passed" and "Total Faild" with their numbers and no first column.
    // Empty after an abort or a failure: the table keeps the earlier rows.
    std::vector<FilterReportRow> ReportRows() const;

private:
    void Execute();

    FilteringInputs inputs_;
    FilteringResult result_;
    std::thread worker_;  // last: started once everything above is in place
};

// The report rows of a run over the filters with their Hits: see ReportRows.
std::vector<FilterReportRow> FilterReportRows(const std::vector<TFilters_Structure>& filters, int64_t ticketsRead,
                                              int64_t ticketsFailed);

// Refills table FilterReport through query (the data module's filterrepQuery),
// on the interface thread: close, "delete from FilterReport", execute, close,
// "select * from FilterReport", open, first; then per row append, the fields set
// by position as texts (the first left unset where the row has none), post;
// close. Raises EDatabaseError when the table cannot be written; the rows
// written before the failure stay.
void WriteFilterReport(TADOQuery& query, const std::vector<FilterReportRow>& rows);
