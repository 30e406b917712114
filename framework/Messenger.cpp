/*
 * Holds the bus's single shared State and the parts of its work that do not depend on argument
 * types. A broadcast takes a spare record from the pool or makes one, and ReadyBroadcast then runs
 * or queues it. Update moves the queue into a separate batch and delivers that, so listeners can
 * broadcast without disturbing the walk. Delivered records go back to the pool.
 */
#include "framework/Messenger.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "framework/DecimalText.h"
#include "framework/MessengerHelper.h"

Messenger::State& Messenger::Bus() {
    static State bus;
    static const engine::StaticReset reset{&ResetState};
    return bus;
}

// The fresh State also clears helperMade, so the next use under a running engine makes a new pump
// object.
void Messenger::ResetState() { Bus() = State{}; }

void Messenger::MakeHelperOnFirstUse(State& bus) {
    // Without an engine there is no scene to put the pump in; the first use under an engine makes it.
    if (bus.helperMade || !engine::Engine::IsRunning()) return;
    // Set before the object is created, so a bus call made during its creation does not make a
    // second one.
    bus.helperMade = true;
    engine::SceneObject::Create("[MessengerHelper]")->AddComponent<MessengerHelper>();
}

std::unique_ptr<Messenger::ListenerEntry>& Messenger::OnListenerAdding(std::uint32_t eventType,
                                                                     const std::type_info& type,
                                                                     std::string (*typeName)()) {
    State& bus = Bus();
    MakeHelperOnFirstUse(bus);
    // An unknown id gets a null slot here, returned by reference so that AddListener can fill it.
    std::unique_ptr<ListenerEntry>& entry = bus.m_eventListenTable[eventType];
    if (entry && entry->DelegateType() != type) {
        throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                                DecimalText(eventType) + ". Current listeners have type " +
                                entry->DelegateTypeName() + " and listener being added has type " + typeName());
    }
    return entry;
}

Messenger::ListenerEntry* Messenger::OnListenerRemoving(std::uint32_t eventType, const std::type_info& type,
                                                        std::string (*typeName)()) {
    State& bus = Bus();
    auto found = bus.m_eventListenTable.find(eventType);
    // An unknown id is no error: removing a listener again after the id's last one has gone does
    // nothing.
    if (found == bus.m_eventListenTable.end()) return nullptr;
    ListenerEntry* entry = found->second.get();
    if (!entry) {
        throw ListenerException("Attempting to remove listener with for event type \"" + DecimalText(eventType) +
                                "\" but current listener is null.");
    }
    if (entry->DelegateType() != type) {
        throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                                DecimalText(eventType) + ". Current listeners have type " +
                                entry->DelegateTypeName() + " and listener being removed has type " + typeName());
    }
    return entry;
}

void Messenger::Remove(std::uint32_t message) {
    State& bus = Bus();
    // Only waiting messages are erased. The batch in m_eventForUpdate stays untouched because a
    // listener may cause this call in mid-delivery; DoProcessCallbacks skips the dropped id
    // itself.
    std::erase_if(bus.m_eventTypeAsyncList, [message](const Record& r) { return r->eventType == message; });
    bus.m_eventListenTable.erase(message);
}

Messenger::Record Messenger::GetFromPool(std::uint32_t eventType) {
    State& bus = Bus();
    auto found = bus.m_eventTypeList_Pool.find(eventType);
    if (found == bus.m_eventTypeList_Pool.end()) return nullptr;
    // The record is out of the pool while in use, so two broadcasts of one id before a pump cannot
    // overwrite each other's arguments.
    return std::move(found->second);
}

void Messenger::AddToPool(Record record) {
    Record& spare = Bus().m_eventTypeList_Pool[record->eventType];
    if (!spare) spare = std::move(record);
}

void Messenger::ReadyBroadcast(Record record, bool queued) {
    if (queued) {
        Bus().m_eventTypeAsyncList.push_back(std::move(record));
        return;
    }
    record->Execute();
    AddToPool(std::move(record));
}

void Messenger::MarkAsPermanent(std::uint32_t eventType) {
    State& bus = Bus();
    MakeHelperOnFirstUse(bus);
    bus.permanentMessages.push_back(eventType);
}

void Messenger::Cleanup() {
    State& bus = Bus();
    // Ids are collected first because Remove erases from the table being walked, which would
    // invalidate the loop's iterator.
    std::vector<std::uint32_t> dropped;
    for (const auto& [eventType, entry] : bus.m_eventListenTable) {
        if (std::find(bus.permanentMessages.begin(), bus.permanentMessages.end(), eventType) ==
            bus.permanentMessages.end())
            dropped.push_back(eventType);
    }
    for (std::uint32_t eventType : dropped) Remove(eventType);
}

void Messenger::Update() {
    State& bus = Bus();
    MakeHelperOnFirstUse(bus);
    // A nested pump would append to the batch being walked and then clear it under the outer loop.
    if (bus.delivering) return;
    std::move(bus.m_eventTypeAsyncList.begin(), bus.m_eventTypeAsyncList.end(),
              std::back_inserter(bus.m_eventForUpdate));
    // The move leaves null records behind, which Remove would dereference if they stayed.
    bus.m_eventTypeAsyncList.clear();
    DoProcessCallbacks(bus);
}

void Messenger::DoProcessCallbacks(State& bus) {
    bus.delivering = true;
    const std::size_t count = bus.m_eventForUpdate.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = bus.m_eventForUpdate[i];
        // An earlier listener in this batch may have removed the id. The skipped record is freed
        // by the final clear, not pooled.
        if (!bus.m_eventListenTable.contains(record->eventType)) continue;
        try {
            record->Execute();
        } catch (...) {
            // If B throws in a batch of A, B and C, B is pooled without a retry and C returns to
            // the queue. The delivering flag must be cleared before the rethrow, or later pumps
            // would return at once.
            AddToPool(std::move(record));
            RequeueUndelivered(bus, i + 1, count);
            bus.m_eventForUpdate.clear();
            bus.delivering = false;
            throw;
        }
        AddToPool(std::move(record));
    }
    bus.m_eventForUpdate.clear();
    bus.delivering = false;
}

void Messenger::RequeueUndelivered(State& bus, std::size_t from, std::size_t count) {
    // They go ahead of anything broadcast since. Records of ids dropped meanwhile would have been
    // skipped, so they are not kept.
    std::vector<Record> undelivered;
    for (std::size_t i = from; i < count; ++i) {
        Record& record = bus.m_eventForUpdate[i];
        if (bus.m_eventListenTable.contains(record->eventType)) undelivered.push_back(std::move(record));
    }
    bus.m_eventTypeAsyncList.insert(bus.m_eventTypeAsyncList.begin(), std::make_move_iterator(undelivered.begin()),
                                    std::make_move_iterator(undelivered.end()));
}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(std::uint32_t eventType) {
    return BroadcastException("Broadcasting message \"" + DecimalText(eventType) +
                              "\" but listeners have a different signature than the broadcaster.");
}
