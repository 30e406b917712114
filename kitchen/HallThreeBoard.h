#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

// The kitchen board of restaurant 3.
class HallThreeBoard : public HallBoardOf<HallThreeBoard> {
public:
    static constexpr const char* kScreen = "UI/HallThreeBoard";
};

FK_TYPE_NAME(HallThreeBoard, "HallThreeBoard")
