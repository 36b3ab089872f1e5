/*
 * Keeps the object that each blueprint function returned, keyed by the function itself, and hands
 * it out again.
 */
#include "content/workshop/workshop.h"

#include <unordered_map>

namespace jovra {

namespace {

struct SharedTemplates {
    std::unordered_map<Blueprint, Ref<Object>> made;
};

} // namespace

Object& Shared(Blueprint blueprint) {
    // A rehash leaves this reference valid, so a blueprint may call `Shared` for another one while
    // it runs.
    Ref<Object>& made = Use<SharedTemplates>().made[blueprint];
    if (!made) made = blueprint();
    return *made;
}

} // namespace jovra
