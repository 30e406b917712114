#pragma once

namespace engine {

// Static state of a subsystem (message-bus tables, instance fields, objects created on first use)
// must start afresh with every engine. A subsystem registers a function that puts its statics back
// to their start; every registered function runs, in order of registration, when an engine is torn
// down, after its objects were destroyed. Registering one function again has no effect.
//
//   namespace { engine::StaticReset resetTables{&ClearTables}; }   // at namespace scope, or
//   engine::StaticReset::Register(&ClearTables);                    // at first use
class StaticReset {
public:
    using Function = void (*)();
    explicit StaticReset(Function reset) { Register(reset); }

    static void Register(Function reset);
    static void RunAll();
};

}  // namespace engine
