/*
 * Runs the filtering on a worker thread that the constructor starts. Execute hands the inputs to
 * RunFiltering with a stop callback that reads StopFiltering, stores the result and sets
 * FilteringDone last, and the destructor joins the thread. FilterReportRows turns a completed
 * result into the FilterReport rows, which WriteFilterReport writes through a query.
 */
#include "filters/engine/U_ThreadFiltering.h"

#include "platform/db/Query.h"
#include "platform/text/Convert.h"

#include <utility>

std::atomic<bool> StopFiltering{false};

TBeginFiltering::TBeginFiltering(std::vector<TFilters_Structure> filters, std::string logicalText,
                                 std::string ticketsFile, std::string lotteryPath)
    : inputs_{std::move(filters), std::move(logicalText), std::move(ticketsFile), std::move(lotteryPath)} {
    // The lambda uses this. inputs_ and result_ are already constructed, and the destructor joins
    // before they go.
    worker_ = std::thread([this] { Execute(); });
}

TBeginFiltering::~TBeginFiltering() { WaitFor(); }

void TBeginFiltering::WaitFor() {
    if (worker_.joinable()) worker_.join();
}

void TBeginFiltering::Execute() {
    try {
        // The callback ignores its count argument and only reads the stop flag. inputs_ is moved
        // out, so the run owns them.
        result_ =
            RunFiltering(std::move(inputs_), [](int64_t) { return StopFiltering.load(std::memory_order_relaxed); });
    } catch (...) {  // only running out of memory gets here
        result_.Outcome = FilteringOutcome::Failed;
        result_.Message = "Filtering failed: not enough memory.\nThe ticket store is unchanged.";
    }
    // The release store pairs with the dialog's acquire load, so result_ is complete when the flag
    // reads true.
    FilteringDone.store(true, std::memory_order_release);
}

std::vector<FilterReportRow> TBeginFiltering::ReportRows() const {
    if (result_.Outcome != FilteringOutcome::Completed) return {};
    return FilterReportRows(result_.Filters, result_.TicketsRead, result_.TicketsFailed);
}

std::vector<FilterReportRow> FilterReportRows(const std::vector<TFilters_Structure>& filters, int64_t ticketsRead,
                                              int64_t ticketsFailed) {
    std::vector<FilterReportRow> rows;
    rows.reserve(filters.size() + 5);
    for (std::size_t i = 0; i < filters.size(); ++i)
        rows.push_back(
            {IntToStr(static_cast<int64_t>(i) + 1), filters[i].Caption, IntToStr(ticketsRead - filters[i].Hits)});
    rows.push_back({"======", std::string(42, '='), std::string(18, '=')});
    rows.push_back({std::nullopt, "Total Selected", IntToStr(static_cast<int64_t>(filters.size()))});
    rows.push_back({std::nullopt, "Total Tickets", IntToStr(ticketsRead)});
    rows.push_back({std::nullopt, "Total Passed", IntToStr(ticketsRead - ticketsFailed)});
    rows.push_back({std::nullopt, "Total Faild", IntToStr(ticketsFailed)});
    return rows;
}

void WriteFilterReport(TADOQuery& query, const std::vector<FilterReportRow>& rows) {
    OpenEmptiedTable(query, "FilterReport");
    query.First();
    for (const FilterReportRow& row : rows) {
        query.Append();
        if (row.Number) query.Fields(0).SetAsString(*row.Number);
        query.Fields(1).SetAsString(row.Caption);
        query.Fields(2).SetAsString(row.Count);
        query.Post();
    }
    query.Close();
}
