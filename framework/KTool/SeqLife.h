#pragma once

#include "engine/core/Behaviour.h"
#include "framework/KTool/ISeqLife.h"

namespace KTool {

// A component life-cycle script; every operation does nothing unless a subclass overrides it.
class SeqLife : public engine::Behaviour, public ISeqLife {
public:
    void OnRecycle() override {}
    void OnInit() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    void OnHide() override {}
    void OnShow() override {}

protected:
    using engine::Behaviour::OnUpdate;
};

}  // namespace KTool
