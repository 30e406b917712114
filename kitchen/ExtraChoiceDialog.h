#pragma once

#include "framework/DecimalText.h"
#include "kitchen/ShownDialogs.h"
#include "progress/SecondGoalType.h"

// The second chance offered when a side goal is broken. For now Show only records the call and the
// side goal's number.
class ExtraChoiceDialog {
public:
    static void Show(SecondGoalType seType) {
        ShownDialogs::Add("ExtraChoiceDialog", DecimalText(static_cast<int>(seType)));
    }
};
