// Result<T>: a value or the reason it could not be made. Decoders and readers
// return it instead of throwing, so a bad input is a message, never a crash.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace forms {

struct Error {
  std::string what;
};

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}           // NOLINT(google-explicit-constructor)
  Result(Error error) : error_(std::move(error.what)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  const T& operator*() const { return *value_; }
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

inline Error fail(std::string what) { return Error{std::move(what)}; }

}  // namespace forms
