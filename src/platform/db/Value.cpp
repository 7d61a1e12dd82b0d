/*
 * Converts a TValue to text, a 64-bit integer or a double, by the rules stated on its accessors.
 * Null reads as the empty or zero value of each type. Reals and texts that cannot be converted
 * raise EConvertError, quoting the offending value.
 */
#include "platform/db/Value.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

std::string TValue::AsString() const {
    switch (kind_) {
    case Kind::Null: return {};
    case Kind::Integer: return std::to_string(integer_);
    case Kind::Real: {
        // Locale-independent "%.15g".
        char buffer[64];
        // 64 bytes hold any 15-digit general form. For example, 0.1 gives "0.1" and 1e20 gives
        // "1e+20".
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, real_, std::chars_format::general, 15);
        return std::string(buffer, result.ptr);
    }
    case Kind::Text: return text_;
    }
    return {};
}

int64_t TValue::AsLargeInt() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Integer: return integer_;
    case Kind::Real: {
        // Halves go to the even neighbour, as the program's Round does.
        const double rounded = std::nearbyint(real_);
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too. 2^63 is excluded because it does not fit int64_t. Under the default rounding mode,
        // 2.5 becomes 2 and 3.5 becomes 4.
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
            throw EConvertError("'" + QuoteForMessage(AsString()) + "' is not a valid integer value");
        return static_cast<int64_t>(rounded);
    }
    case Kind::Text:
        // The non-throwing parse comes first; StrToInt is reached only to raise the program's
        // error for text that is no integer.
        if (const auto value = TryStrToInt64(text_)) return *value;
        return StrToInt(text_);  // raises the program's conversion error
    }
    return 0;
}

double TValue::AsFloat() const {
    switch (kind_) {
    case Kind::Null: return 0;
    case Kind::Integer: return static_cast<double>(integer_);
    case Kind::Real: return real_;
    case Kind::Text: {
        const std::string trimmed = Trim(text_);
        const char* begin = trimmed.data();
        const char* end = begin + trimmed.size();
        // from_chars rejects a leading '+', so a single one is dropped. "+-5" keeps its plus and
        // fails, and "+" alone is left as it is and fails too.
        if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
        double value = 0;
        const auto result = std::from_chars(begin, end, value);
        // Trailing text such as "1.5x" fails because result.ptr stops before the end; a number too
        // large for double fails with a range error.
        if (trimmed.empty() || result.ec != std::errc() || result.ptr != end)
            throw EConvertError("'" + QuoteForMessage(text_) + "' is not a valid floating point value");
        return value;
    }
    }
    return 0;
}
