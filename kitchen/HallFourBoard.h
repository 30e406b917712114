#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

// The kitchen board of restaurant 4.
class HallFourBoard : public HallBoardOf<HallFourBoard> {
public:
    static constexpr const char* kScreen = "UI/HallFourBoard";
};

FK_TYPE_NAME(HallFourBoard, "HallFourBoard")
