#include "progress/DataController.h"

#include "framework/ModController.h"

void DataController::ReadTable() {}

void DataController::OnStart() { UI::ModController::Ins()->LoadAllMod(); }
