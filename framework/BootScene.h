#pragma once

namespace engine {
class Scene;
}

namespace framework {

// Builds the boot scene: the boot object with GameControl and its MessengerHelper, DataController,
// GlobalData, UI.ModController (the data modules go under it), UI.ModMenu and ModLocalization, each
// on its own object kept across scene loads.
void BuildBootScene(engine::Scene& scene);

}  // namespace framework
