#pragma once
// Results of storage operations. File-system and content faults are never thrown: each call
// returns either its value or a one-line reason that names the file and the cause.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

struct StorageError {
    std::string message;
};

// Success, or the reason an operation failed.
class StorageStatus {
public:
    StorageStatus() = default;
    StorageStatus(StorageError error) : _error(std::move(error.message)), _failed(true) {}
    static StorageStatus Ok() { return {}; }

    bool ok() const { return !_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return _error; }

private:
    std::string _error;
    bool _failed = false;
};

// A value, or the reason it could not be produced.
template <class T>
class StorageResult {
public:
    StorageResult(T value) : _value(std::move(value)) {}
    StorageResult(StorageError error) : _error(std::move(error.message)) {}

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& {
        assert(ok());
        return *_value;
    }
    T&& value() && {
        assert(ok());
        return std::move(*_value);
    }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return _error; }
    StorageStatus status() const { return ok() ? StorageStatus::Ok() : StorageStatus(StorageError{_error}); }

private:
    std::optional<T> _value;
    std::string _error;
};

}  // namespace platform
