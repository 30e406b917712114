/*
 * Rewinds each tweener before playing it, so one that already finished runs again.
 */
#include "lobby/UI/TweenOnUIShow.h"

#include "ui/UITweener.h"

namespace UI {

void TweenOnUIShow::OnUIShow(const VUI::UIArgs&) {
    for (UITweener* tween : GetComponents<UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace UI
