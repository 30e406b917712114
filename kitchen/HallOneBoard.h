#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "engine/core/TypeNames.h"

// The kitchen board of restaurant 1, reached through Ins while it is shown. For now it keeps only the
// plates that wait for food.
class HallOneBoard : public Singleton<HallOneBoard> {
public:
    // A plate became free for food, or stopped being free.
    void AddPlateIndex(int id);
    void RemovePlateIndex(int id);
    // Whether a plate waits for food.
    bool IsPlatePosFull() const { return !seqPlate.empty(); }

private:
    std::vector<int> seqPlate;
};

FK_TYPE_NAME(HallOneBoard, "HallOneBoard")
