/*
 * Lights as many stars as the value says, before listeners hear of the change; 2 lights stars 0
 * and 1.
 */
#include "lobby/UI/StarGroup.h"

namespace UI {

void StarGroup::Value(int value) {
    const int old = _value;
    _value = value;
    RefreshUI();
    valueChange.Invoke(old, value);
}

void StarGroup::RefreshUI() {
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        if (Star* star = Stars[i].Get()) star->SetActive(i < _value);
}

}  // namespace UI
