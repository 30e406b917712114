#pragma once

#include "client/UI/CountedOpenings.h"

namespace UI {

// The rating dialog. Until the screen exists, a call only counts the openings of the run.
class EvaluateDialog : public CountedOpenings<EvaluateDialog> {};

}  // namespace UI
