// Status: Result<void>, success or the failure that ended an operation.
#pragma once

#include "forms/result.h"
