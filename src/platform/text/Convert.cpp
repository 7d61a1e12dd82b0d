/*
 * Parses integers in one grammar and formats, trims, case-folds and quotes text for messages.
 * TryStrToInt64 does all the parsing; TryStrToInt narrows its result to 32 bits, and StrToInt and
 * StrToIntDef turn a failure into an EConvertError or a fallback. QuoteForMessage and
 * EscapeForMessage share AppendShown, so both show a byte the same way and differ only in the
 * 40-character cut. No state is shared between calls.
 */
#include "platform/text/Convert.h"

#include "platform/Exceptions.h"

#include <cctype>
#include <cstring>
#include <limits>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsTrimmed(unsigned char c) { return c <= 32; }

}  // namespace

std::optional<int64_t> TryStrToInt64(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Only spaces are skipped, not tabs. An empty text, or one of blanks only, is no number.
    if (i == text.size()) return std::nullopt;
    const char first = text[i];
    // A sign and a hex prefix never combine. In "-$10", the '-' is taken as the sign, then '$'
    // fails as a digit. A lone "0" is decimal.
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
    // A bare prefix or sign, such as "$" or "-", has no digits and fails here.
    if (i == text.size()) return std::nullopt;
    // Accumulate as a negative number so that the minimum value fits.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return std::nullopt;
        // The value stays at or below zero, so "-9223372036854775808" fits. "$FFFFFFFFFFFFFFFF"
        // overflows and fails rather than wrapping to -1. For "12" the value goes 0, -1, -12.
        if (__builtin_mul_overflow(value, base, &value) || __builtin_sub_overflow(value, d, &value))
            return std::nullopt;
    }
    if (negative) return value;
    // The minimum has no positive counterpart, so "9223372036854775808" fails here.
    if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
    return -value;
}

std::optional<int32_t> TryStrToInt(std::string_view text) {
    const auto value = TryStrToInt64(text);
    // Out-of-range values are rejected rather than cut down. "$80000000" is 2147483648 in 64 bits
    // and fails instead of becoming negative.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text)) return *value;
    throw EConvertError("'" + QuoteForMessage(text) + "' is not a valid integer value");
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) { return TryStrToInt(text).value_or(fallback); }

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string NumberText(int value) {
    // Negative values get no padding: -5 gives "-5".
    if (value >= 0 && value < 10) return "0" + std::to_string(value);
    return std::to_string(value);
}

char* PutDecimal(char* out, int64_t value, bool twoDigits) {
    // With twoDigits, 7 gives "07" and 123 gives "123", the same as without.
    if (twoDigits && value >= 0 && value < 100) {
        out[0] = static_cast<char>('0' + value / 10);
        out[1] = static_cast<char>('0' + value % 10);
        return out + 2;
    }
    const std::string text = IntToStr(value);
    // No terminating NUL is written; the caller uses the returned end.
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string TrimLeft(std::string_view text) {
    size_t b = 0;
    while (b < text.size() && IsTrimmed(static_cast<unsigned char>(text[b]))) ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
    size_t e = text.size();
    while (e > 0 && IsTrimmed(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(0, e));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Only ASCII letters match across case. Bytes from 0x80 up must be equal.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void AppendHexEscape(std::string& text, unsigned char byte) {
    static const char Hex[] = "0123456789ABCDEF";
    text += "\\x";
    text += Hex[byte >> 4];
    text += Hex[byte & 15];
}

namespace {

// Appends byte to a message's text: as it is when it prints in Windows-1252,
// else as \xNN (controls, DEL and the five unassigned bytes).
void AppendShown(std::string& text, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControlByte(byte) || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) {
        AppendHexEscape(text, byte);
    } else {
        text += c;
    }
}

}  // namespace

std::string QuoteForMessage(std::string_view text) {
    constexpr std::size_t MaxShown = 40;
    std::string quoted;
    std::size_t shown = 0;
    for (const char c : text) {
        // The check comes before appending, so a text of exactly 40 bytes gets no "...", and 41
        // bytes give 40 and "...". Source bytes are counted, so an escaped byte counts once though
        // it writes four characters.
        if (shown == MaxShown) return quoted + "...";
        AppendShown(quoted, c);
        ++shown;
    }
    return quoted;
}

std::string EscapeForMessage(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) AppendShown(shown, c);
    return shown;
}

bool HoldsControlBytes(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // LF is not excepted, so a line that still holds its LF counts as binary.
        if (IsControlByte(byte) && byte != '\t' && byte != '\r') return true;
    }
    return false;
}
