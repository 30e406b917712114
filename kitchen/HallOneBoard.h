#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/TypeNames.h"
#include "ui/SingleUiBehaviour.h"

// The kitchen board of restaurant 1, reached through Ins while shown. For now it keeps only the
// plates that wait for food.
class HallOneBoard : public VUI::SingleUiBehaviour<HallOneBoard> {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
    // Covers the level's hall stack with the board.
    static void Show();

    // A plate became free for food, or stopped being free.
    void AddPlateIndex(int id);
    void RemovePlateIndex(int id);
    // Whether a plate waits for food.
    bool IsPlatePosFull() const { return !seqPlate.empty(); }

private:
    std::vector<int> seqPlate;
};

FK_TYPE_NAME(HallOneBoard, "HallOneBoard")
