#pragma once
#include <stdexcept>
#include <string>

namespace core {

// Base of every error the system raises; Message() is what the user sees.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The silent abort: unwinds to the event dispatcher and is never shown.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// A text that could not be read as the asked type ("'x' is not a valid integer value").
class ConvertError : public Exception {
public:
    using Exception::Exception;
};

// An error raised by the database server, with its Oracle-style code (942 for ORA-00942)
// and the server's own text ("ORA-00942: table or view does not exist").
class DatabaseError : public Exception {
public:
    DatabaseError(int code, const std::string& serverMessage)
        : Exception(serverMessage), code_(code), serverMessage_(serverMessage) {}
    int Code() const { return code_; }
    const std::string& ServerMessage() const { return serverMessage_; }

private:
    int code_;
    std::string serverMessage_;
};

// Raises the silent abort.
[[noreturn]] inline void SysAbort() { throw Abort(); }

}  // namespace core
