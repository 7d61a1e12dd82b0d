#pragma once
// Names of parameterised test cases. A case's name may hold only letters,
// digits and underscores, and must be the same on every build, so a case is
// named by its own texts and numbers, never by gtest's dump of its bytes.
#include <cstdio>
#include <string>
#include <string_view>

// A text as a case name: letters and digits stay, a blank becomes "_", every
// other character a word ("1-3 5" is "1To3_5", "|$1AND" is "BarDollar1AND");
// the empty text is "Empty".
inline std::string CaseName(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            name += c;
            continue;
        }
        switch (c) {
        case ' ': name += '_'; break;
        case '\t': name += "Tab"; break;
        case '\r': name += "Cr"; break;
        case '\n': name += "Lf"; break;
        case '\0': name += "Nul"; break;
        case '[': name += "Open"; break;
        case ']': name += "Close"; break;
        case '|': name += "Bar"; break;
        case '$': name += "Dollar"; break;
        case '-': name += "To"; break;
        case '&': name += "Amp"; break;
        case ',': name += "Comma"; break;
        case '.': name += "Dot"; break;
        case '/': name += "Slash"; break;
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "X%02X", static_cast<unsigned char>(c));
            name += code;
        }
        }
    }
    return name;
}

// A number as a case name: "12", "Minus1".
inline std::string NumberCaseName(long long number) {
    return number < 0 ? "Minus" + std::to_string(-number) : std::to_string(number);
}

// Numbers as a case name: "1_2_3"; none is "None".
template <class Numbers>
std::string NumbersCaseName(const Numbers& numbers) {
    std::string name;
    for (const auto n : numbers) name += (name.empty() ? "" : "_") + NumberCaseName(n);
    return name.empty() ? "None" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: a text parameter named by
// CaseName.
struct TextCaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return CaseName(info.param);
    }
};
