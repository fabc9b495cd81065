// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Embedded objects: an object container holds a class name and stored object
// data; the server registered for the class turns the data into an object
// whose default action can be run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "forms/platform.h"
#include "forms/result.h"
#include "forms/status.h"

namespace forms {

class EmbeddedObject {
 public:
  virtual ~EmbeddedObject() = default;
  // The object's primary verb, run when no verb is named.
  virtual Status default_action(Platform& platform) = 0;
};

using ObjectServer = std::function<Result<std::unique_ptr<EmbeddedObject>>(std::span<const std::uint8_t> data)>;
using ObjectServers = std::map<std::string, ObjectServer, std::less<>>;

}  // namespace forms
