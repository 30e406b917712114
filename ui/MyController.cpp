/*
 * Builds a list of random colours at start and hands it to the scroller beside it; without a
 * scroller it does nothing.
 */
#include "ui/MyController.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/gui/Color.h"
#include "ui/SimpleScroller.h"

void MyController::OnStart() {
    SimpleScroller* scroller = GetComponent<SimpleScroller>();
    if (!scroller) return;
    auto colours = std::make_shared<SimpleScroller::List>();
    engine::Random& random = engine::Random::Shared();
    // A count of zero or less gives an empty list.
    for (std::int32_t i = 0; i < count; ++i) {
        float r = random.Float(0, 1);
        float g = random.Float(0, 1);
        float b = random.Float(0, 1);
        colours->emplace_back(engine::gui::Color{r, g, b, 1});
    }
    scroller->SetDatas(std::move(colours));
}
