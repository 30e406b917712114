#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkTest.h"

namespace framework_test {

// A component that does nothing of its own: an owner for routines and delayed calls.
class Host : public engine::Behaviour {};

// A fresh engine (see FrameworkTest) with one host component on an object of its own.
class HostedTest : public FrameworkTest {
protected:
    engine::SceneObject* object_ = engine::SceneObject::Create("host");
    Host* host_ = object_->AddComponent<Host>();
};

}  // namespace framework_test
