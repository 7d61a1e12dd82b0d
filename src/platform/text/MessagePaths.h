#pragma once
// File paths inside message texts. A message is Windows-1252 text; a path is
// bytes in the file system's encoding (UTF-8), so a name such as "Prøject"
// would be garbled if its bytes were read as Windows-1252. A message that names
// a file takes the path through PathInMessage; the window boundary splits the
// message with SplitMessagePaths and converts each piece with its own routine.
#include <string>
#include <string_view>
#include <vector>

// The path as it goes into a message, whole, each control byte (below 32, DEL)
// written as \xNN. A path of ASCII characters only reads the same in both
// encodings and goes in as it is; any other path is carried behind a mark and
// its byte count: ESC "P" <count> ":" <bytes>.
std::string PathInMessage(std::string_view path);

struct MessagePiece {
    std::string_view Bytes;
    bool IsPath = false;  // bytes in the file system's encoding; else Windows-1252 text
};
// The message in pieces, in order: the texts between the paths, and the paths
// PathInMessage marked. A mark whose count does not fit stays text.
std::vector<MessagePiece> SplitMessagePaths(std::string_view message);
