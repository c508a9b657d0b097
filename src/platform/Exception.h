#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every exception the system raises. The message is the text a user
// reads; what() gives it as UTF-8 for logs and test output.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);
    ~Exception() override;

    QString Message() const { return FMessage; }
    void SetMessage(const QString& message);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
    int FHelpContext = 0;
};

// The silent exception: it ends an action without telling the user anything.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// Text or a value that cannot be turned into the asked type or format.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An operation that is not allowed in the object's present state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A value of one kind used as another.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// A list index out of range or a duplicate in a list that takes none.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class EStringListError : public EListError {
public:
    using EListError::EListError;
};

// Arithmetic that leaves the range of its type or divides by zero.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

class EZeroDivide : public EMathError {
public:
    using EMathError::EMathError;
};

// A component named twice under one owner, or given an invalid name.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be read or written as a stream or list of lines.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// Ends the current action silently.
[[noreturn]] void Abort();
