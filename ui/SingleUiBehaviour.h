#pragma once

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "ui/UIBehaviour.h"

namespace VUI {

// A screen that registers itself as Ins while it is shown; T is the screen class itself.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static engine::Handle<T> Ins() { return ins_; }

    void OnUIShow(const UIArgs& args) override {
        engine::StaticReset::Register(&ResetIns);
        ins_ = static_cast<T*>(this);
        UIBehaviour::OnUIShow(args);
    }
    void OnUIClose() override {
        UIBehaviour::OnUIClose();
        if (ins_.Get() == this) ins_.Reset();
    }

private:
    static void ResetIns() { ins_.Reset(); }

    inline static engine::Handle<T> ins_;
};

}  // namespace VUI
