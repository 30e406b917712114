#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// A marker that scenes place where an icon belongs; it does nothing.
class ShowMarkerIcon : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
};

FK_TYPE_NAME(ShowMarkerIcon, "ShowMarkerIcon")
