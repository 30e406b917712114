#include "engine/io/PrefStore.h"

#include "engine/core/StaticReset.h"
#include "engine/io/MemoryPrefStore.h"

namespace engine::io {

namespace {
std::unique_ptr<PrefStore>& CurrentSlot() {
    static std::unique_ptr<PrefStore> store;
    return store;
}
// Each engine starts with a fresh store, so no test sees another's values.
engine::StaticReset resetStore{[] { CurrentSlot().reset(); }};
}  // namespace

PrefStore& PrefStore::Current() {
    std::unique_ptr<PrefStore>& store = CurrentSlot();
    if (!store) store = std::make_unique<MemoryPrefStore>();
    return *store;
}

void PrefStore::SetCurrent(std::unique_ptr<PrefStore> store) {
    CurrentSlot() = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
}

}  // namespace engine::io
