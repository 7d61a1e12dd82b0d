#pragma once
// The program's 8-bit texts are in the Windows-1252 code page; these convert
// them to and from UTF-8.
#include <string>
#include <string_view>

// Every byte has a character: 0x80-0x9F the code page's specials (0x80 the euro
// sign ...), the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) the control characters U+0081 ... of the same number, 0xA0-0xFF
// U+00A0-U+00FF.
std::string AnsiToUtf8(std::string_view ansi);

// A character the code page has no byte for becomes "?"; so does each piece of
// invalid UTF-8 (a stray or disallowed byte, or a sequence cut short).
std::string Utf8ToAnsi(std::string_view utf8);

// True when text is valid UTF-8 throughout (an ASCII text is).
bool IsValidUtf8(std::string_view text);

// A file name's bytes as UTF-8 text for showing: each valid UTF-8 sequence as
// it is (the file system's encoding), each other byte as its Windows-1252
// character (a lottery's folder or drawings file that an earlier build named
// with the lottery's Windows-1252 bytes and that could not be renamed, or a
// file from another system).
std::string FileNameToUtf8(std::string_view name);
