#pragma once
// The program's exception classes. Every failure a routine raises derives from
// Exception; the window whose handler ran the routine shows it in an "Error" box.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that cannot be converted to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A database that cannot be opened, a statement that fails, a dataset misuse.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be found, opened, read, mapped or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};

// A write whose new content is in place although the disk did not confirm it
// (the folder could not be flushed after the rename, and the old file could not
// go back): the change is made, and doing it again would do it twice.
class EWriteUnconfirmed : public EFileError {
public:
    using EFileError::EFileError;
};
