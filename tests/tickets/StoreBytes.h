#pragma once
// Building ticket store bytes in tests, independently of the program's writers.
#include <string>
#include <vector>

struct TestTicket {
    std::vector<int> numbers;
    bool failed = false;
};

// One ticket in store form: "01k05k12ktw" / "...yw".
inline std::string TicketBytes(const std::vector<int>& numbers, bool failed = false) {
    std::string bytes;
    for (const int number : numbers) {
        if (number < 10) bytes += '0';
        bytes += std::to_string(number);
        bytes += 'k';
    }
    bytes += failed ? "yw" : "tw";
    return bytes;
}

// Ticket texts joined with "p" after every 100th and after a last partial page.
inline std::string Paged(const std::vector<std::string>& tickets) {
    std::string bytes;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        bytes += tickets[i];
        if ((i + 1) % 100 == 0) bytes += 'p';
    }
    if (tickets.size() % 100 != 0) bytes += 'p';
    return bytes;
}

inline std::string Paged(const std::vector<TestTicket>& tickets) {
    std::vector<std::string> texts;
    texts.reserve(tickets.size());
    for (const TestTicket& ticket : tickets) texts.push_back(TicketBytes(ticket.numbers, ticket.failed));
    return Paged(texts);
}

// count distinct-looking tickets: ticket i holds (i % 80) + 1 and four more.
inline std::vector<TestTicket> SampleTickets(int count) {
    std::vector<TestTicket> tickets;
    tickets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int first = i % 80 + 1;
        tickets.push_back(
            {{first, (i / 80) % 80 + 1, (i * 7) % 80 + 1, (i * 13) % 80 + 1, (i * 31) % 80 + 1}, i % 3 == 1});
    }
    return tickets;
}
