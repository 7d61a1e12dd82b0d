/*
 * Writes integers with thousands commas, and disk sizes in bytes, decimal MB or GB rounded to
 * tenths.
 */
#include "platform/text/Quantities.h"

namespace {

std::string GroupedDigits(uint64_t value) {
    std::string digits = std::to_string(value);
    // Commas go in from the right: "1234567" becomes "1234,567", then "1,234,567".
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// value / unit to one decimal, rounded half up.
std::string Tenths(uint64_t value, uint64_t unit) {
    // For 340,050,000 bytes in MB, tenths is 3400 plus 1, since the remainder 50,000 reaches half
    // a tenth, giving "340.1".
    const uint64_t tenths = value / (unit / 10) + (value % (unit / 10) >= unit / 20 ? 1 : 0);
    return GroupedDigits(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string GroupedInt(int64_t value) {
    if (value >= 0) return GroupedDigits(static_cast<uint64_t>(value));
    // Negating in unsigned arithmetic keeps the int64 minimum from overflowing.
    return "-" + GroupedDigits(0 - static_cast<uint64_t>(value));
}

std::string DiskSizeText(uint64_t bytes) {
    constexpr uint64_t MB = 1000000;
    constexpr uint64_t GB = 1000000000;
    if (bytes < MB) return GroupedDigits(bytes) + (bytes == 1 ? " byte" : " bytes");
    // A size that rounds to 1,000.0 MB is written as 1.0 GB.
    if (bytes < GB - MB / 20) return Tenths(bytes, MB) + " MB";
    return Tenths(bytes, GB) + " GB";
}
