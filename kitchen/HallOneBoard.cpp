#include "kitchen/HallOneBoard.h"

#include <algorithm>

#include "kitchen/ModWindowHall.h"

void HallOneBoard::Show() { ModWindowHall::Ins()->Cover({"UI/HallOneBoard"}, false, {}); }

void HallOneBoard::AddPlateIndex(int id) { seqPlate.push_back(id); }

void HallOneBoard::RemovePlateIndex(int id) {
    auto found = std::find(seqPlate.begin(), seqPlate.end(), id);
    if (found != seqPlate.end()) seqPlate.erase(found);
}
