#pragma once
// Reading the number texts of the slot table for the wheel writers.
#include <optional>

// The number a slot text stands for: one or two decimal digits. Nothing for a
// slot that holds no text or another text.
inline std::optional<int> SlotNumber(const char* text) {
    if (!text) return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(text[0]) && text[1] == '\0') return text[0] - '0';
    if (digit(text[0]) && digit(text[1]) && text[2] == '\0') return (text[0] - '0') * 10 + (text[1] - '0');
    return std::nullopt;
}
