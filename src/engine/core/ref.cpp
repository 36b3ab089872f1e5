/*
 * Gives each entity a slot and a generation, which together let references notice that their
 * target is gone. Expiring an entity raises its slot's generation and frees the slot for reuse.
 * For cloning, CloneScope reserves a slot per original up front, so IdOfCopy can name a copy
 * before it is constructed.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace jovra {

namespace {

using detail::slots;

std::vector<std::uint32_t> freeSlots;

std::uint32_t TakeSlot() {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

EntityId Occupy(std::uint32_t slot, Entity* entity) {
    slots[slot].entity = entity;
    return {slot, slots[slot].generation};
}

} // namespace

Entity::Entity() : id_(Occupy(TakeSlot(), this)) {}

Entity::Entity(const Entity& original) {
    // Zero means that no slot was reserved, as slot 0 is never handed out.
    const std::uint32_t reserved = slots[original.id_.slot].copySlot;
    id_ = Occupy(reserved != 0 ? reserved : TakeSlot(), this);
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    detail::Slot& slot = slots[id_.slot];
    // A differing generation means that it has already expired, so the destructor may follow an
    // earlier Expire without freeing the slot twice.
    if (slot.generation != id_.generation) return;
    // An id of slot 5, generation 2 stops matching once the slot holds generation 3.
    slot = {.generation = slot.generation + 1};
    freeSlots.push_back(id_.slot);
}

namespace detail {

EntityId IdOfCopy(EntityId original) {
    const Slot& slot = slots[original.slot];
    if (slot.copySlot == 0 || slot.generation != original.generation) return original;
    return {slot.copySlot, slots[slot.copySlot].generation};
}

CloneScope::CloneScope(std::vector<const Entity*> originals) : originals_(std::move(originals)) {
    for (const Entity* original : originals_) {
        const std::uint32_t reserved = TakeSlot();
        // Indexed only after TakeSlot, which may grow the vector and move its slots.
        slots[original->Id().slot].copySlot = reserved;
    }
    cloning = true;
}

CloneScope::~CloneScope() {
    cloning = false;
    for (const Entity* original : originals_) slots[original->Id().slot].copySlot = 0;
}

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments: "a::List<b::Item>"
    // becomes "List<b::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowDeadReference(const std::type_info& type) {
    throw std::logic_error("used a dead or empty reference to " + ReadableName(type));
}

void ReportFault(const std::logic_error& fault, const Entity* culprit) {
    LogFault(fmt::format("{}: {}", culprit ? culprit->Describe() : "a bound call", fault.what()));
}

} // namespace detail

} // namespace jovra
