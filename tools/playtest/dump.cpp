/*
 * Writes the running world as one JSON text: the scene, the log, the timings, and the trees of
 * objects and templates. Playtest::Dump gathers the figures and hands each tree to Describe, which
 * calls itself for the children and asks StateOf for the game's own values. Dumping is not a pure
 * read, as it restarts the timings, so each dump covers the span since the one before.
 */
#include "devices/mechanic.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "living/head.h"
#include "living/human_controller.h"
#include "playtest/playtest.h"
#include "world/objects/properties.h"

#include <nlohmann/json.hpp>

namespace jovra {

namespace {

using Json = nlohmann::ordered_json;
using Aliases = std::map<std::string, Ref<Object>>;

// Only the components that an object has add keys here. It starts as an object, so one with none
// of them gives {} and not null.
Json StateOf(const Object& object) {
    Json state = Json::object();
    if (const auto properties = object.Get<Properties>()) {
        state["temperature"] = properties->temperature;
        state["isOnFire"] = properties->isOnFire;
        state["freezed"] = properties->freezed;
    }
    if (const auto part = object.Get<HumanController>()) {
        state["health"] = part->health;
        state["blood"] = part->blood;
        state["infected"] = part->infected;
        state["isBoneBreak"] = part->isBoneBreak;
    }
    if (const auto head = object.Get<Head>()) state["integrity"] = head->integrity;
    if (const auto device = object.Get<Mechanic>()) state["activationInput"] = device->activationInput;
    return state;
}

Json Triple(Vec3 v) {
    return {v.x, v.y, v.z};
}

Json Describe(LiveRange<Object> objects, const Aliases& aliases) {
    Json list = Json::array();
    for (const Object& object : objects) {
        Json& json = list.emplace_back(Json{{"name", object.name}});
        // An object without an alias gets no such key. With two aliases the later in the map's
        // order wins, so "a" and "b" on one object give "b".
        for (const auto& [alias, aliased] : aliases)
            if (aliased == object) json["alias"] = alias;
        json["tag"] = object.tag;
        json["layer"] = object.Layer();
        json["active"] = object.IsActive();
        json["position"] = Triple(object.Position3());
        json["angle"] = object.Angle();
        json["scale"] = Triple(object.LocalScale());
        if (const auto label = object.Get<ui::Label>()) json["text"] = label->text;
        json["components"] = Json::array();
        for (const Component& component : object.Components()) json["components"].push_back(component.TypeName());
        json["state"] = StateOf(object);
        json["children"] = Describe(object.Children(), aliases);
    }
    return list;
}

} // namespace

std::string Playtest::Dump() {
    constexpr double kMilliseconds = 1000;
    const PhysicsStats physics = GetPhysicsStats();
    // The physics count is a running total, so the last dump's total is taken off and the new one
    // stored. With 2.0 s then and 2.5 s now, this dump tells 500 ms.
    const double solverSeconds = physics.solverSeconds - std::exchange(dumpedSolverSeconds_, physics.solverSeconds);
    const std::chrono::duration<double, std::milli> longestFrame = std::exchange(longestFrame_, {});
    const Json dump{{"scene", world_.SceneName()},
                    {"timeScale", TimeScale()},
                    {"log", LogLines()},
                    {"stats",
                     {{"bodies", physics.bodies},
                      {"drawCalls", drawCalls_},
                      {"simulationMs", std::exchange(simulationSeconds_, 0) * kMilliseconds},
                      {"solverMs", solverSeconds * kMilliseconds},
                      {"longestFrameMs", longestFrame.count()}}},
                    {"objects", Describe(world_.Roots(), aliases_)},
                    {"templates", Describe(world_.Templates(), {})}};
    // Names, labels and log lines may hold bytes that are no UTF-8. They are replaced, where the
    // default handler would throw and lose the whole dump. The -1 keeps the text on one line.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace jovra
