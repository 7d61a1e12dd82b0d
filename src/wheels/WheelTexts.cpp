/*
 * Sorts number texts by their numeric value and pads each back to two digits, and strips blanks
 * from a text. Both are standalone helpers declared with the wheel writers.
 */
#include "platform/text/Convert.h"
#include "wheels/WheelWriters.h"

#include <algorithm>

std::vector<std::string> SortNumberTexts(const std::vector<std::string>& texts) {
    std::vector<int> values;
    values.reserve(texts.size());
    for (const std::string& text : texts)
        values.push_back(StrToInt(text.size() == 2 && text[0] == '0' ? text.substr(1) : text));
    std::sort(values.begin(), values.end());
    std::vector<std::string> sorted;
    sorted.reserve(values.size());
    for (const int value : values) {
        std::string text = IntToStr(value);
        // Padding example: 5 becomes "05" and 12 stays "12".
        sorted.push_back(text.size() == 2 ? text : "0" + text);
    }
    return sorted;
}

std::string RemoveBlanks(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (c != ' ') kept += c;
    return kept;
}
