/*
 * Shows the lit or the dark picture and hides the other, skipping one that isn't set.
 */
#include "lobby/UI/Star.h"

#include "engine/core/SceneObject.h"

namespace UI {

void Star::SetActive(bool isActive) {
    if (engine::SceneObject* lit = Active.Get()) lit->SetActive(isActive);
    if (engine::SceneObject* dark = Unactive.Get()) dark->SetActive(!isActive);
}

}  // namespace UI
