/*
 * Backs Ref with a table lookup in place of a raw pointer. Constructing an entity takes a freed
 * slot, or a new one when there is none, and copies its generation into the handle. Retiring
 * empties the slot and raises the generation, so handles to the former tenant stop resolving even
 * after the slot is reused.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/TypeName.h"

namespace Engine {
namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

/// Never destroyed: statics may hold entities and references until the process ends.
Table& GetTable() {
    static auto* table = new Table;
    return *table;
}

}  // namespace

Entity::Entity() {
    Table& table = GetTable();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    _handle.index = table.freeSlots.back();
    table.freeSlots.pop_back();

    Slot& slot = table.slots[_handle.index];
    slot.entity = this;
    _handle.generation = slot.generation;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // Keeps the destructor from freeing the index a second time after an early Retire; two
    // entities would then share one slot.
    if (!IsAlive()) return;
    Table& table = GetTable();
    table.slots[_handle.index] = {nullptr, _handle.generation + 1};
    table.freeSlots.push_back(_handle.index);
}

Entity* Entity::Resolve(Handle handle) {
    const std::vector<Slot>& slots = GetTable().slots;
    if (handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

DeadReference::DeadReference(const std::type_info& type)
    : std::logic_error("followed a reference to a missing " + TypeName(type)) {}

}  // namespace Engine
