#pragma once

#include "ui/UIArgs.h"

namespace VUI {

// Components on an instance's root object that hear what a screen stack does with the instance's
// group. They are captured when the instance is wrapped; components added later are not asked.
class IUIStackBehaviour {
public:
    virtual ~IUIStackBehaviour() = default;
    // The group was pushed and its drawing order set.
    virtual void OnUIShow(const UIArgs& args) = 0;
    // The group was popped; the instance is given back right after.
    virtual void OnUIClose() = 0;
    // cover: a new page hides the group's page; otherwise a group was overlaid on this one.
    virtual void OnUIPause(bool cover) = 0;
    // fromCover: the page above was popped; otherwise the group above on the same page was.
    virtual void OnUIResume(bool fromCover) = 0;
};

}  // namespace VUI
