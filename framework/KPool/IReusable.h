#pragma once

#include "engine/core/Behaviour.h"

// A component that a pool hands out and takes back.
class IReusable {
public:
    virtual ~IReusable() = default;
    // When the pool hands it out.
    virtual void OnSpawn() = 0;
    // When the pool takes it back.
    virtual void OnUnspawn() = 0;
};

class ReusbleObject : public engine::Behaviour, public IReusable {};
