#pragma once
// The wheel writers: they replace the ticket store with the tickets of a full
// wheel or of an abbreviated wheel over the selected numbers. Every input is
// checked before the store is touched: a refused wheel raises an exception
// with a message naming what is wrong (and the pattern line, when there is
// one) and leaves the store as it was. The store is written beside itself and
// replaced only when the whole wheel was written (EFileError otherwise).
#include <string>
#include <vector>

// Every combination of k of the positions 1 to n, in lexicographic order of the
// positions (the last varies fastest), one ticket each: the numbers of the
// slots (slot p - 1 for position p) in position order, each as two digits and
// "k", then "tw"; paged by 100.
// n < k returns at once and leaves the store untouched. Refused (Exception):
// k outside 2 to 16, n above 80, a slot among the first n without a number
// text (one or two digits), and a wheel of more than 2,147,483,647 tickets.
void WriteFullWheel(const char* const slots[80], const std::string& path, int n, int k);

// One ticket per pattern line, in order: the line's positions read with
// ParseNumberList, the first k of them taken, the slot texts they name put in
// ascending numeric order (duplicates kept), each written as two digits and
// "k", then "tw"; paged by 100. n is the number of selected numbers (the count
// of SelectedNumberList), the highest position a line may name.
// Refused (Exception; EConvertError for an unreadable line): k outside 2 to 7,
// n outside 0 to 80, a line ParseNumberList cannot read, a line with fewer than
// k positions, a position outside 1 to n, a slot without a number text. An
// empty list of lines leaves an empty store.
void WriteAbbreviatedWheel(int k, const char* const slots[80], const std::string& path,
                           const std::vector<std::string>& lines, int n);

// Raise what WriteFullWheel and WriteAbbreviatedWheel would refuse, the same
// exceptions with the same texts, without touching any file: the build
// command checks its wheel before it empties anything. n < k passes the full
// wheel's check, as the writer then writes nothing.
void CheckFullWheel(const char* const slots[80], int n, int k);
void CheckAbbreviatedWheel(int k, const char* const slots[80], const std::vector<std::string>& lines, int n);

// The texts as numbers in ascending order, turned back into texts: a value
// whose text has two characters stays as it is, any other gets "0" in front
// (5 gives "05"). A text that is "0" plus one character loses that "0" before
// it is converted. Raises EConvertError for a text that is no integer.
std::vector<std::string> SortNumberTexts(const std::vector<std::string>& texts);

// The text without its blanks (byte 32); every other byte stays, in order.
std::string RemoveBlanks(const std::string& text);
