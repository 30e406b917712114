#include "framework/FsmManager.h"

#include <algorithm>

namespace Brakel::Fsm {

void FsmManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    m_TempFsms.clear();
    if (m_Order.empty()) return;
    m_TempFsms.assign(m_Order.begin(), m_Order.end());
    // By index, and nothing of an entry is used after its update: a machine's hook may end the pass
    // (Shutdown empties the copy) or start another one.
    for (std::size_t i = 0; i < m_TempFsms.size(); ++i) {
        FsmBase& fsm = *m_TempFsms[i];
        if (!fsm.IsDestroyed()) fsm.Update(elapseSeconds, realElapseSeconds);
    }
}

engine::Routine FsmManager::OnInit() { co_await engine::NextFrame(); }

void FsmManager::Shutdown() {
    const std::vector<std::shared_ptr<FsmBase>> machines = m_Order;
    for (const auto& fsm : machines) fsm->Shutdown();
    m_Fsms.clear();
    m_Order.clear();
    m_TempFsms.clear();
}

std::shared_ptr<FsmBase> FsmManager::InternalGetFsm(const std::string& fullName) const {
    auto found = m_Fsms.find(fullName);
    return found == m_Fsms.end() ? nullptr : found->second;
}

void FsmManager::InternalAddFsm(std::string fullName, std::shared_ptr<FsmBase> fsm) {
    m_Order.push_back(fsm);
    m_Fsms.emplace(std::move(fullName), std::move(fsm));
}

bool FsmManager::InternalDestroyFsm(const std::string& fullName) {
    std::shared_ptr<FsmBase> fsm = InternalGetFsm(fullName);
    if (!fsm) return false;
    fsm->Shutdown();
    // A hook of the shutdown may have removed it already, or registered another under the name.
    auto found = m_Fsms.find(fullName);
    if (found != m_Fsms.end() && found->second == fsm) {
        m_Fsms.erase(found);
        m_Order.erase(std::find(m_Order.begin(), m_Order.end(), fsm));
    }
    return true;
}

}  // namespace Brakel::Fsm
