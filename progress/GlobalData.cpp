#include "progress/GlobalData.h"

void GlobalData::OnInit() {}

void GlobalData::InitHallItemLcDict() {}
