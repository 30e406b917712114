#pragma once

namespace engine {

// While a batch is open, the creation hooks of objects that become active (new objects, added
// components, activations) wait; when the outermost batch closes they run object by object in
// hierarchy order (OnCreate, then OnEnabled, per component). Scene builds run inside one; so do
// template instantiations, whose references are resolved before any hook runs.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace engine
