#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/Rect.h"
#include "engine/core/TypeNames.h"

// A test panel for the grey look: a "Toggle" button near the top-left corner that switches its own
// graphic between the grey material and the default one.
class TestMivoGrey : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Where the button is drawn, in GUI coordinates (pixels from the top-left, y down).
    static constexpr engine::gui::Rect kButtonRect{10, 10, 150, 50};

private:
    void OnCreate() override;
    void OnGUI();
};

FK_TYPE_NAME(TestMivoGrey, "TestMivoGrey")
