#pragma once

#include "support/FakeFormService.h"

namespace testing_support {

// The account service: a form service whose replies the tests script per path.
class FakeAccountService : public FakeFormService {};

}  // namespace testing_support
