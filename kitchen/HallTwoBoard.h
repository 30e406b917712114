#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

// The kitchen board of restaurant 2.
class HallTwoBoard : public HallBoardOf<HallTwoBoard> {
public:
    static constexpr const char* kScreen = "UI/HallTwoBoard";
};

FK_TYPE_NAME(HallTwoBoard, "HallTwoBoard")
