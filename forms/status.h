// Status: what a platform call or an event handler reports, success or the
// failure that ended it.
#pragma once

#include <string>
#include <utility>

namespace forms {

class Status {
 public:
  static Status success() { return Status{}; }
  static Status failure(std::string what) {
    Status s;
    s.failed_ = true;
    s.what_ = std::move(what);
    return s;
  }
  bool ok() const { return !failed_; }
  const std::string& what() const { return what_; }

 private:
  bool failed_ = false;
  std::string what_;
};

}  // namespace forms
