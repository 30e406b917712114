#pragma once

#include "engine/core/TypeNames.h"

// The client's ad facade. No ad service is wired in yet, so it offers nothing.
class ModAd {};

FK_TYPE_NAME(ModAd, "ModAd")
