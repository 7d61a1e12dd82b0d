#pragma once
// Copying a whole file in place of another through AtomicFileWriter: the
// target is replaced only when every byte was copied, and stays as it was on
// any failure.
#include <string>

// Copies source over target. Raises EFileError naming the file when source
// cannot be opened or read, or target cannot be written; target is then
// untouched. Copying a file onto itself leaves it as it is.
void CopyFileReplacing(const std::string& source, const std::string& target);
