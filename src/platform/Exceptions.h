#pragma once
// The program's exception classes. Every failure a routine raises derives from
// Exception; the application's top-level handler shows its text in an "Error" box.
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
