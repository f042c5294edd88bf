// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error kinds that end a command and reach the general error report.
// Each carries the text the user sees (UTF-8).

#include <QString>
#include <stdexcept>
#include <string>

namespace lumora {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit Exception(const char* message) : std::runtime_error(message) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// An index outside its range (a system or alternative number outside 1..6).
class RangeError : public Exception {
public:
    RangeError() : Exception("Range check error") {}
};

// A floating-point operation without a defined result (0/0, log of a non-positive number).
class InvalidOperation : public Exception {
public:
    InvalidOperation() : Exception("Invalid floating point operation") {}
};

// A division of a non-zero number by zero.
class DivisionByZero : public Exception {
public:
    DivisionByZero() : Exception("Floating point division by zero") {}
};

// A file could not be created, written or closed; the text is the system's reason.
class IoError : public Exception {
public:
    using Exception::Exception;
};

// A text that had to be a whole number was not one.
class ConversionError : public Exception {
public:
    using Exception::Exception;
};

} // namespace lumora
