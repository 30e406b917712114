#pragma once

#include "engine/core/Behaviour.h"

// A placeholder sequencer for scenes: it has nothing to do before the first frame or every frame.
class SceneSequenceCtrl : public engine::Behaviour {};
