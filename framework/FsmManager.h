#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/BrakelModule.h"
#include "framework/FsmBase.h"
#include "framework/IFsmManager.h"
#include "engine/core/TypeNames.h"

namespace Brakel::Fsm {

// The game's state-machine manager: the boot component makes one, updates it every frame and
// shuts it down at quit.
class FsmManager final : public BrakelModule, public IFsmManager {
public:
    int Priority() const override { return 60; }
    int Count() const override { return static_cast<int>(m_Order.size()); }
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override { return m_Order; }

    // Updates every machine registered when the pass starts, in creation order, skipping those
    // destroyed during the pass. The copy of the machines is one reused list, so a steady pass
    // allocates nothing.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Waits one frame.
    engine::Routine OnInit() override;
    // Shuts every machine down, in creation order, and forgets them.
    void Shutdown() override;

protected:
    bool InternalHasFsm(const std::string& fullName) const override { return m_Fsms.contains(fullName); }
    std::shared_ptr<FsmBase> InternalGetFsm(const std::string& fullName) const override;
    void InternalAddFsm(std::string fullName, std::shared_ptr<FsmBase> fsm) override;
    bool InternalDestroyFsm(const std::string& fullName) override;

private:
    std::unordered_map<std::string, std::shared_ptr<FsmBase>> m_Fsms;
    std::vector<std::shared_ptr<FsmBase>> m_Order;
    std::vector<std::shared_ptr<FsmBase>> m_TempFsms;
};

}  // namespace Brakel::Fsm

FK_TYPE_NAME(Brakel::Fsm::FsmManager, "Brakel.Fsm.FsmManager")
