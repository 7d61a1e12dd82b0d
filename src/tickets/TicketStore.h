#pragma once
// Counting and paging the ticket store.
#include <cstddef>
#include <string>

class TADOQuery;

// The number of page marks in the store at path: 0 for a missing or empty file.
// Raises Exception with the code page 936 text "创建映射文件失败!" when the
// file exists but cannot be opened for reading. Keeps the page index that
// LoadTicketsPage seeks by.
int CountTicketPages(const std::string& path);

// The number of tickets ("w" bytes) in the store at path: 0 for a missing or
// empty file. Raises Exception "File read error!" when it cannot be opened
// for reading.
int CountTickets(const std::string& path);

// Opens query on "Select * from " + tableName and appends the tickets of page
// page (1-based) of the store at path, at most 100, one row each: ID, the
// numbers as two-digit texts joined by blanks, and the tag (" " passed, "x"
// failed). Row IDs count on from (CurrentTicketPage - 1) * 100. Does not empty
// the table. A missing or empty store, or a page beyond the last, adds no row;
// a store that cannot be opened raises Exception "File error!". When rows were
// added, the query is on the first row.
void LoadTicketsPage(int page, TADOQuery& query, const std::string& path, const std::string& tableName);

// The numbers of a ticket as the tickets table shows them: "03 07 11".
std::string TicketNumbersText(const int* numbers, std::size_t count);
