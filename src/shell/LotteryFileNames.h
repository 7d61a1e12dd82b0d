#pragma once
// The names on disk of what the program names after a lottery: its folder
// (the lottery's name) and its drawings file (the catalogue's file name).
// Those texts are Windows-1252, as stored in the catalogue and in
// "Lottery_Set.ini"; a file name on this system is its characters in UTF-8, so
// the entry on disk carries the text's UTF-8 form. Earlier builds named them
// with the text's own bytes; such an entry is renamed when its lottery is
// loaded, and used as it is when it cannot be.
//
// Only a text whose bytes are not valid UTF-8 can have such an entry. The
// bytes of a text that are valid UTF-8 ("EspaÃ±a Lotto" is stored as the UTF-8
// bytes of "España Lotto") name the entry of the text whose name on disk they
// are: that entry is never renamed nor used for it. Its own entry is the one
// its UTF-8 form names; one an earlier build left for it under its bytes stays
// as it is.
#include "platform/AtomicFileWriter.h"

#include <cstddef>
#include <string>
#include <string_view>

// The longest file or folder name the file system takes, in bytes.
inline constexpr std::size_t LongestNameOnDisk = 255;

// The longest name on disk of a drawings file: every write of it goes through
// a temporary file beside it, named as it with ".tmp" added (AtomicFileWriter),
// whose name must fit as well.
inline constexpr std::size_t LongestDrawingsFileNameOnDisk =
    LongestNameOnDisk - AtomicFileWriter::TemporarySuffix.size();

// The name on disk of a file or folder named after a Windows-1252 text: the
// text's UTF-8 form (an ASCII text is its own).
std::string NameOnDisk(std::string_view text);

// The entry named after text in folder (which ends with "/"): folder followed
// by NameOnDisk(text); but when no entry of that name exists, the text's bytes
// are not valid UTF-8 and an entry named with them exists, that one.
std::string EntryNamedAfter(const std::string& folder, const std::string& text);

// Gives the entry of folder named with the text's own bytes its name on disk,
// when those bytes are not valid UTF-8 (so the names differ), the entry exists
// and nothing of the new name does.
// True when it was renamed. A rename that fails (no right, a name too long for
// the file system) is not reported: the entry keeps its name, and nothing is
// made or removed.
bool RenameToNameOnDisk(const std::string& folder, const std::string& text);

// The lottery's folder under the program folder appPath, with a trailing "/":
// EntryNamedAfter(appPath, lotteryName). LotteryPath and every path into the
// lottery's folder take it from here.
std::string LotteryFolderPath(const std::string& appPath, const std::string& lotteryName);

// The lottery's drawings file: EntryNamedAfter(appPath + "Drawings/", lotteryFile).
std::string LotteryDrawingsPath(const std::string& appPath, const std::string& lotteryFile);

// Gives the lottery's folder and drawings file their names on disk when an
// earlier build made them with the texts' bytes (RenameToNameOnDisk of each).
void RenameLotteryEntries(const std::string& appPath, const std::string& lotteryName, const std::string& lotteryFile);
