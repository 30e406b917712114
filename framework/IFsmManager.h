#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/BrakelException.h"
#include "framework/Fsm.h"
#include "framework/FsmBase.h"
#include "framework/IFsm.h"
#include "framework/Type.h"
#include "framework/Utility.h"

namespace Brakel::Fsm {

// The registry of state machines, each under its full name: the owner type's full name, and
// ".name" unless the name is empty ("ComalStateControl.3"). The forms without a name use the empty
// name. The forms taking a Type throw BrakelException "Owner type is invalid." for a null type.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;

    template <class T>
    bool HasFsm() const {
        return HasFsm<T>(std::string());
    }
    bool HasFsm(const Type& ownerType) const { return HasFsm(ownerType, std::string()); }
    template <class T>
    bool HasFsm(const std::string& name) const {
        return InternalHasFsm(Utility::Text::GetFullName<T>(name));
    }
    bool HasFsm(const Type& ownerType, const std::string& name) const {
        return InternalHasFsm(FullName(ownerType, name));
    }

    // The machine, or null.
    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm() const {
        return GetFsm<T>(std::string());
    }
    std::shared_ptr<FsmBase> GetFsm(const Type& ownerType) const { return GetFsm(ownerType, std::string()); }
    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm(const std::string& name) const {
        return std::dynamic_pointer_cast<Fsm<T>>(InternalGetFsm(Utility::Text::GetFullName<T>(name)));
    }
    std::shared_ptr<FsmBase> GetFsm(const Type& ownerType, const std::string& name) const {
        return InternalGetFsm(FullName(ownerType, name));
    }
    // Every machine, in the order of creation.
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;

    // Builds a machine (every state's OnInit runs) and registers it. A machine already registered
    // under the full name throws BrakelException "Already exist FSM '{full name}'.".
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(T* owner, typename Fsm<T>::States states) {
        return CreateFsm<T>(std::string(), owner, std::move(states));
    }
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(const std::string& name, T* owner, typename Fsm<T>::States states) {
        std::string fullName = Utility::Text::GetFullName<T>(name);
        if (InternalHasFsm(fullName)) throw BrakelException("Already exist FSM '" + fullName + "'.");
        std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(name, owner, std::move(states));
        InternalAddFsm(std::move(fullName), fsm);
        return fsm;
    }

    // Shuts the machine down and removes it; false when no machine is registered under the name.
    template <class T>
    bool DestroyFsm() {
        return DestroyFsm<T>(std::string());
    }
    bool DestroyFsm(const Type& ownerType) { return DestroyFsm(ownerType, std::string()); }
    template <class T>
    bool DestroyFsm(const std::string& name) {
        return InternalDestroyFsm(Utility::Text::GetFullName<T>(name));
    }
    bool DestroyFsm(const Type& ownerType, const std::string& name) {
        return InternalDestroyFsm(FullName(ownerType, name));
    }
    // By the machine's owner type and name; a null machine throws BrakelException "FSM is invalid.".
    template <class T>
    bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
        if (!fsm) throw BrakelException("FSM is invalid.");
        return DestroyFsm<T>(fsm->Name());
    }
    bool DestroyFsm(const std::shared_ptr<FsmBase>& fsm) {
        if (!fsm) throw BrakelException("FSM is invalid.");
        return InternalDestroyFsm(Utility::Text::GetFullName(fsm->OwnerType(), fsm->Name()));
    }

protected:
    virtual bool InternalHasFsm(const std::string& fullName) const = 0;
    virtual std::shared_ptr<FsmBase> InternalGetFsm(const std::string& fullName) const = 0;
    virtual void InternalAddFsm(std::string fullName, std::shared_ptr<FsmBase> fsm) = 0;
    virtual bool InternalDestroyFsm(const std::string& fullName) = 0;

private:
    static std::string FullName(const Type& ownerType, const std::string& name) {
        if (ownerType.IsNull()) throw BrakelException("Owner type is invalid.");
        return Utility::Text::GetFullName(ownerType, name);
    }
};

}  // namespace Brakel::Fsm
