#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/layout/Template.h"

namespace VUI {

// A pool's lists of instances, one a template: a list is made the first time its template is
// spawned and is kept until Clean. The index keeps each template alive as long as it knows it.
template <class List>
class PoolIndex {
public:
    using TemplatePtr = std::shared_ptr<const engine::layout::Template>;

    // The template's list, made on first use.
    List& ListOf(const TemplatePtr& prefab) {
        Entry& entry = lists_[prefab.get()];
        if (!entry.list) entry = {prefab, std::make_unique<List>()};
        return *entry.list;
    }

    // The template's list, or null for a template never spawned.
    List* Find(const engine::layout::Template* prefab) const {
        auto found = lists_.find(prefab);
        return found == lists_.end() ? nullptr : found->second.list.get();
    }

    // Forgets every list; destroy also destroys their instances.
    void Clean(bool destroy) {
        for (auto& [prefab, entry] : lists_) entry.list->Clean(destroy);
        lists_.clear();
    }

private:
    struct Entry {
        TemplatePtr prefab;
        std::unique_ptr<List> list;
    };

    std::unordered_map<const engine::layout::Template*, Entry> lists_;
};

// Which list each handed-out instance came from. Instances are keyed by object id: one destroyed
// from outside stays recorded until Clean, but its id never resolves again, so the stale entry is
// never read.
template <class List>
using PoolInstanceIndex = std::unordered_map<engine::ObjectId, List*>;

}  // namespace VUI
