/*
 * Holds the table behind the event bus and makes the checks that the header's templates share. An
 * add asks for its event's slot and fills it; a removal gets the existing list, takes the handler
 * out, nulls the slot if the list became empty and then has the null entry erased. Each list
 * reports the type of its callbacks, and that type is compared here because the add and remove
 * templates then cast the list down unchecked.
 */
#include "framework/EventCenter.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"

// The first use builds the table and registers its reset; after a reset, the next use starts with
// an empty table.
EventCenter::Table& EventCenter::EventTable() {
    if (!m_EventTable) {
        engine::StaticReset::Register(&ResetTable);
        m_EventTable = std::make_unique<Table>();
    }
    return *m_EventTable;
}

void EventCenter::ResetTable() { m_EventTable.reset(); }

std::unique_ptr<EventCenter::Listeners>& EventCenter::OnListenerAdding(EventDefine eventType,
                                                                       const std::type_info& type,
                                                                       const std::string& typeName) {
    Table& table = EventTable();
    auto found = table.find(eventType);
    // A missing or null slot accepts any type. The check comes before operator[], so a throw adds
    // no entry.
    if (found != table.end() && found->second && found->second->Type() != type)
        throw std::runtime_error("尝试为事件" + ToString(eventType) + "添加不同类型的委托，当前事件所对应的委托是" +
                                 found->second->TypeName() + "，要添加的委托类型为" + typeName);
    return table[eventType];
}

EventCenter::Listeners& EventCenter::OnListenerRemoving(EventDefine eventType, const std::type_info& type,
                                                        const std::string& typeName) {
    Table& table = EventTable();
    auto found = table.find(eventType);
    if (found == table.end()) throw std::runtime_error("移除监听错误：没有事件码" + ToString(eventType));
    if (!found->second) throw std::runtime_error("移除监听错误：事件" + ToString(eventType) + "没有对应的委托");
    if (found->second->Type() != type)
        throw std::runtime_error("移除监听错误：尝试为事件" + ToString(eventType) + "移除不同类型的委托，当前委托类型为" +
                                 found->second->TypeName() + "，要移除的委托类型为" + typeName);
    return *found->second;
}

void EventCenter::OnListenerRemoved(EventDefine eventType) {
    Table& table = EventTable();
    auto found = table.find(eventType);
    // An entry that still has listeners stays, so RemoveListener can call this after each removal.
    if (found != table.end() && !found->second) table.erase(found);
}

void EventCenter::ThrowBroadcastMismatch(EventDefine eventType) {
    throw std::runtime_error("广播事件错误：事件" + ToString(eventType) + "对应委托具有不同的类型");
}
