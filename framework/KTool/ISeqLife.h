#pragma once

namespace KTool {

// A life-cycle script that a scene sequencer drives in list order.
class ISeqLife {
public:
    virtual ~ISeqLife() = default;
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnRecycle() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

}  // namespace KTool
