#include "tickets/StoreCheck.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <algorithm>
#include <cstring>

std::string FindStoreProblem(const std::string& path) {
    StoreFile file(path);
    switch (file.GetState()) {
    case StoreFile::State::Missing: return "the file does not exist";
    case StoreFile::State::Failed:
        return std::string("the file cannot be opened (") + std::strerror(file.Error()) + ")";
    case StoreFile::State::Empty: return "";
    case StoreFile::State::Open: break;
    }

    int64_t tickets = 0;
    int64_t wholeTickets = 0;  // numbers ended by "w"
    bool onlyLineEnds = true;
    std::string problem;
    const auto check = [&](const Ticket& ticket) {
        ++tickets;
        if (!ticket.Numbers.empty()) ++wholeTickets;
        for (const int number : ticket.Numbers) {
            if (number < 1 || number > 80) {
                problem = "ticket " + IntToStr(tickets) + " holds the number " + IntToStr(number) +
                          "; ticket numbers are 1 to 80";
                return false;
            }
        }
        return true;
    };
    try {
        TicketRunReader runs(file, 0);
        const char* begin = nullptr;
        const char* end = nullptr;
        std::string tail;
        while (problem.empty() && runs.Next(begin, end)) {
            if (onlyLineEnds) onlyLineEnds = std::all_of(begin, end, [](char c) { return c == '\r' || c == '\n'; });
            if (end[-1] == 'w') {
                ScanTickets(begin, end, check);
                continue;
            }
            // What follows the last ticket end (normally the last page mark).
            // Without a ticket before it, the whole file is such text: no store.
            if (wholeTickets == 0) break;
            // Read as one more ticket, so that its number texts are checked too.
            tail.assign(begin, end);
            tail += 'w';
            ScanTickets(tail.data(), tail.data() + tail.size(), check);
        }
    } catch (const Exception& error) {
        std::string reason = error.Message();
        if (reason.ends_with('.')) reason.pop_back();  // the message adds its own
        return "ticket " + IntToStr(tickets + 1) + ": " + reason;
    }
    // Bytes without a single ticket (a ticket list of text lines, for one) are
    // no store; line ends alone are an empty one.
    if (problem.empty() && wholeTickets == 0 && !onlyLineEnds)
        return "the file holds no ticket; it is not a ticket store";
    return problem;
}

std::string StoreProblemMessage(const std::string& path, const std::string& problem) {
    return PathInMessage(path) + ": " + problem + ".";
}
