#include "client/ModMenu.h"

namespace UI {

void ModMenu::OnInit() { ++initCount_; }

}  // namespace UI
