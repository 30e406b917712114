#pragma once

#include "engine/layout/ValueFields.h"

// The client features a screen element can stand for, each shown by its configuration flag.
enum class ExternalLink { UserFeedback = 1, UserCenter = 2, CDKey = 3, SNS = 4, Evaluate = 5 };

ENGINE_ENUM_FIELD(ExternalLink, "ExternalLink", {"UserFeedback", ExternalLink::UserFeedback},
                  {"UserCenter", ExternalLink::UserCenter}, {"CDKey", ExternalLink::CDKey}, {"SNS", ExternalLink::SNS},
                  {"Evaluate", ExternalLink::Evaluate})
