#pragma once
// Number and text conversions with the rules the program's texts are written in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Decimal with an optional sign, or hexadecimal after "$", "x", "X", "0x" or "0X";
// leading blanks skipped; the digits must run to the end; signed 32-bit range.
std::optional<int32_t> TryStrToInt(std::string_view text);
// The same grammar over the signed 64-bit range.
std::optional<int64_t> TryStrToInt64(std::string_view text);

// As TryStrToInt; raises EConvertError "'<text>' is not a valid integer value",
// the text quoted by QuoteForMessage.
int32_t StrToInt(std::string_view text);

int32_t StrToIntDef(std::string_view text, int32_t fallback);

std::string IntToStr(int64_t value);

// Two digits with a leading "0" below 10 ("05", "17"); larger values as they are.
std::string NumberText(int value);

// Writes value in decimal at out and returns the end; with twoDigits a value
// from 0 to 9 gets a "0" before it. out must hold 20 bytes.
char* PutDecimal(char* out, int64_t value, bool twoDigits);

// Removes blanks and control characters (bytes up to 32) at both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// ASCII letters only; other bytes stay.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// A control byte: below 32, or DEL.
inline bool IsControlByte(unsigned char byte) { return byte < 32 || byte == 127; }

// Appends byte to text as the four characters "\xNN" (two upper-case hex digits).
void AppendHexEscape(std::string& text, unsigned char byte);

// Bad input as a message quotes it: at most 40 characters (then "..."), each
// byte that does not print in Windows-1252 (controls, DEL and the five
// unassigned bytes) written as \xNN.
std::string QuoteForMessage(std::string_view text);

// A text that a message shows whole (a filter's caption): nothing cut, each
// byte that does not print written as QuoteForMessage writes it.
std::string EscapeForMessage(std::string_view text);

// True when a line of text holds a byte that no text line holds: a control
// byte other than TAB and CR (NUL included) or DEL. A file with such a line is
// binary data, not text the program wrote.
bool HoldsControlBytes(std::string_view line);
