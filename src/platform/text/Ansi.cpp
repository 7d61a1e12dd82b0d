#include "platform/text/Ansi.h"

namespace {

// Characters of the bytes 0x80-0x9F.
constexpr char32_t kSpecials[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CharOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kSpecials[byte - 0x80];
    return byte;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // the code page has nothing above U+FFFF
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ByteOfChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kSpecials[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// The allowed range of the second byte after a lead byte; the later
// continuation bytes are always 0x80-0xBF. This rules out overlong forms,
// surrogates and anything above U+10FFFF.
bool SecondByteAllowed(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return second >= 0x80 && second <= 0xBF;
    }
}

int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;  // a continuation byte, C0, C1 or F5-FF: never a lead byte
}

// The length of the valid UTF-8 sequence that begins at i; 0 when none does.
size_t ValidSequenceAt(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    const int length = SequenceLength(lead);
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if (!(k == 1 ? SecondByteAllowed(lead, next) : (next >= 0x80 && next <= 0xBF))) return 0;
    }
    return static_cast<size_t>(length);
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char byte : ansi) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const int length = SequenceLength(lead);
        char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Take continuation bytes while they fit; a sequence that stops early
        // becomes one "?" and the byte that stopped it is read afresh.
        int taken = 1;
        while (taken < length && i + taken < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            const bool fits = taken == 1 ? SecondByteAllowed(lead, next) : (next >= 0x80 && next <= 0xBF);
            if (!fits) break;
            c = (c << 6) | (next & 0x3F);
            ++taken;
        }
        out += length != 0 && taken == length ? ByteOfChar(c) : '?';
        i += static_cast<size_t>(taken);
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = ValidSequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string FileNameToUtf8(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        const size_t length = ValidSequenceAt(name, i);
        if (length == 0) {
            AppendUtf8(out, CharOfByte(static_cast<unsigned char>(name[i])));
            ++i;
        } else {
            out.append(name.substr(i, length));
            i += length;
        }
    }
    return out;
}
