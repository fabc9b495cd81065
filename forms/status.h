// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Status: Result<void>, success or the failure that ended an operation.
#pragma once

#include "forms/result.h"
