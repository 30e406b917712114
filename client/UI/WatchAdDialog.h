#pragma once

#include "client/UI/CountedOpenings.h"

namespace UI {

// The dialog offering diamonds for a video. Until the screen exists, a call only counts the
// openings of the run.
class WatchAdDialog : public CountedOpenings<WatchAdDialog> {};

}  // namespace UI
