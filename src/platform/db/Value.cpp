#include "platform/db/Value.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The integer grammar of TryStrToInt over the 64-bit range, for texts that hold
// numbers too large for 32 bits.
std::optional<int64_t> TryStrToInt64(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return std::nullopt;
    const char first = text[i];
    const bool hex = first == '$' || first == 'x' || first == 'X' ||
                     (first == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'));
    bool negative = false;
    int base = 10;
    if (hex) {
        i += first == '0' ? 2 : 1;
        base = 16;
    } else if (first == '-' || first == '+') {
        negative = first == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return std::nullopt;
        if (__builtin_mul_overflow(value, base, &value) || __builtin_sub_overflow(value, d, &value))
            return std::nullopt;
    }
    if (negative) return value;
    if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
    return -value;
}

}  // namespace

std::string TValue::AsString() const {
    switch (kind_) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return std::to_string(integer_);
    case Kind::Real: {
        // Locale-independent "%.15g".
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, real_, std::chars_format::general, 15);
        return std::string(buffer, result.ptr);
    }
    case Kind::Text:
        return text_;
    }
    return {};
}

int64_t TValue::AsLargeInt() const {
    switch (kind_) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return integer_;
    case Kind::Real: {
        // Halves go to the even neighbour, as the program's Round does.
        const double rounded = std::nearbyint(real_);
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
            throw EConvertError("'" + AsString() + "' is not a valid integer value");
        return static_cast<int64_t>(rounded);
    }
    case Kind::Text:
        if (const auto value = TryStrToInt(text_)) return *value;
        if (const auto value = TryStrToInt64(text_)) return *value;
        return StrToInt(text_);  // raises the program's conversion error
    }
    return 0;
}

double TValue::AsFloat() const {
    switch (kind_) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return static_cast<double>(integer_);
    case Kind::Real:
        return real_;
    case Kind::Text: {
        const std::string trimmed = Trim(text_);
        const char* begin = trimmed.data();
        const char* end = begin + trimmed.size();
        if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
        double value = 0;
        const auto result = std::from_chars(begin, end, value);
        if (trimmed.empty() || result.ec != std::errc() || result.ptr != end)
            throw EConvertError("'" + text_ + "' is not a valid floating point value");
        return value;
    }
    }
    return 0;
}
