#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace ZOdirid::Focus {

class FocusItem;
class FocusRoot;

// The elements registered under one root, in registration order.
struct FocusContainer {
    engine::Handle<FocusRoot> Root;
    std::vector<engine::Handle<FocusItem>> Items;
};

// Elements to search or choose among, valid within the frame they are taken in.
using FocusItemList = std::vector<FocusItem*>;

}  // namespace ZOdirid::Focus
