// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Result<T>: a value or the reason it could not be made; Status (Result<void>):
// success or the failure that ended an operation. Readers, the platform and
// event handlers return them instead of throwing, so a bad input is a message,
// never a crash. A failure is made one way, with fail(), and passed up the same
// way: `if (!r) return fail(r.error());`.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace forms {

struct Error {
  std::string what;
};

inline Error fail(std::string what) { return Error{std::move(what)}; }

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
  const std::string& error() const { return error_; }  // empty on success

 private:
  std::optional<T> value_;
  std::string error_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), error_(std::move(error.what)) {}  // NOLINT(google-explicit-constructor)
  static Result success() { return {}; }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }  // empty on success

 private:
  bool failed_ = false;
  std::string error_;
};

using Status = Result<void>;

}  // namespace forms
