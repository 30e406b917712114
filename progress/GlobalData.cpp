#include "progress/GlobalData.h"

#include "engine/core/StaticReset.h"

namespace {

engine::Handle<GlobalData> instance;

void ResetStatics() {
    instance.Reset();
    GlobalData::CurrentLevel = 0;
}
const engine::StaticReset resetStatics{&ResetStatics};

}  // namespace

engine::Handle<GlobalData> GlobalData::Ins() { return instance; }

void GlobalData::OnInit() { instance = this; }

void GlobalData::InitHallItemLcDict() {}
