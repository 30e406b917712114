#pragma once

#include <list>
#include <memory>

#include "ui/UIGroup.h"

namespace VUI {

// The groups of one page, bottom first. A page on a stack always holds a group.
class UIPage {
public:
    std::list<std::shared_ptr<UIGroup>> Groups;

    // Every item of every group, groups bottom to top.
    void SendBeenCover() const;
    void SendDeCover() const;
    void SetActive(bool active) const;
};

}  // namespace VUI
