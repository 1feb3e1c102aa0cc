#pragma once
// A value or the reason it could not be had.

#include <optional>
#include <string>
#include <utility>

namespace orvo {

// Why a file or a typed value could not be read: the file (empty for typed
// input), the 1-based line (0 when it does not apply) and the cause.
struct Error {
    std::string file;
    int line = 0;
    std::string cause;

    // "file, riga N: cause", or just the cause when there is no file.
    std::string message() const;
};

template <class T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T& operator*() const& { return *m_value; }
    const T* operator->() const { return &*m_value; }
    const Error& error() const { return m_error; }

private:
    std::optional<T> m_value;
    Error m_error;
};

// The result of an action that gives no value.
class Status {
public:
    Status() = default;
    Status(Error error) : m_failed(true), m_error(std::move(error)) {}
    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return m_error; }

private:
    bool m_failed = false;
    Error m_error;
};

}  // namespace orvo
