#include "lobby/UI/DiamondNum.h"

namespace UI {

void DiamondNum::SetDiamondNumShow(int oldValue, int endValue) {
    if (Owner().ActiveInHierarchy()) shownCount_ = Count{oldValue, endValue};
}

}  // namespace UI
