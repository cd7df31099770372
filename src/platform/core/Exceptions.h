#pragma once

#include <cstdint>
#include <exception>
#include <string>

// The run-time exception tree every closing handler catches. Each carries an error number and
// a message; the reported type name is the class's own full name.
class RuntimeException : public std::exception {
public:
    explicit RuntimeException(std::string message = {}, int64_t errorNumber = 0)
        : message_(std::move(message)), errorNumber_(errorNumber) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    int64_t errorNumber() const { return errorNumber_; }

private:
    std::string message_;
    int64_t errorNumber_;
};

class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class OutOfBoundsException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class KeyNotFoundException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class TypeMismatchException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class JSONException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class InvalidArgumentException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// The full, demangled name of the exception's run-time class ("OutOfBoundsException",
// "std::out_of_range").
std::string exceptionTypeName(const std::exception& e);

// The error number of a RuntimeException; 0 for any other exception.
int64_t exceptionErrorNumber(const std::exception& e);

// The message of the exception: RuntimeException's message, otherwise what().
std::string exceptionMessage(const std::exception& e);
