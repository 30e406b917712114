#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/Star.h"

namespace UI {

// A row of stars showing a value: star i is lit iff i < value.
class StarGroup : public engine::Behaviour {
public:
    // The old and the new value.
    using ValueChange = engine::MulticastDelegate<void(int, int)>;

    std::vector<engine::Handle<Star>> Stars;
    ValueChange valueChange;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("Stars", &StarGroup::Stars); }

    int Value() const { return _value; }
    // Raises valueChange also when the value stays the same.
    void Value(int value);
    void OnStarClick(int index) { Value(index + 1); }
    void RefreshUI();

private:
    int _value = 0;
};

}  // namespace UI

FK_TYPE_NAME(UI::StarGroup, "UI.StarGroup")
