#pragma once
// Reads the shape of a query's SQL text: whether it is a plain SELECT whose rows
// map one to one onto rows of a table, and where a column can be added to it.
#include <string>

namespace db {

// The position of the FROM that ends the result columns, where one more column
// can be added (as ", col " before it) without moving the others, so that
// "order by 1" keeps its meaning. std::string::npos when the text is not a plain
// SELECT: it starts with another word, is DISTINCT, has no FROM, or has GROUP BY,
// HAVING, UNION, INTERSECT or EXCEPT outside parentheses.
size_t PlainSelectColumnsEnd(const std::string& sql);

}  // namespace db
