#pragma once

#include "engine/animation/animation_graph.h"

namespace jovra {

class Animator;
class Object;

template <class T>
struct AnimationKey {
    float time = 0; ///< Seconds from the beginning of the clip.
    T value{};
};

template <class T>
using AnimationKeys = std::vector<AnimationKey<T>>;

/// Fills in one clip of an animator; see `Animator::AddClip`. Keys are given in order of time. A track stays bound to
/// its target wherever that is moved, follows it into clones, and is skipped once it is gone.
class ClipBuilder {
public:
    ClipBuilder(Animator& animator, std::size_t clip) : animator_(&animator), clip_(clip) {}

    /// A float, Vec2, Vec3, Color, int or bool field of a component: `Field(arm, &Limb::angle, {{0, 0}, {0.5f, 30}})`.
    template <std::derived_from<Entity> Target, class Class, class T>
    ClipBuilder& Field(Target& target, T Class::*field, const AnimationKeys<std::type_identity_t<T>>& keys,
                       Ease ease = Ease::Linear) {
        return AddTrack<T>(
            target, field, field, [field](Target& on, T value) { on.*field = value; }, keys, ease);
    }

    /// A value behind a getter and a setter: member functions, or lambdas that take the target and capture no object.
    template <std::derived_from<Entity> Target, class Get, class Set,
              class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
    ClipBuilder& Property(Target& target, Get get, Set set, const AnimationKeys<std::type_identity_t<T>>& keys,
                          Ease ease = Ease::Linear) {
        return AddTrack<T>(target, set, get, set, keys, ease);
    }

    /// The local pose. Angles are not wrapped: 0 to 720 makes two turns.
    ClipBuilder& Position(Object& object, const AnimationKeys<Vec2>& keys, Ease ease = Ease::Linear);
    ClipBuilder& Angle(Object& object, const AnimationKeys<float>& keys, Ease ease = Ease::Linear);
    ClipBuilder& Scale(Object& object, const AnimationKeys<Vec2>& keys, Ease ease = Ease::Linear);
    ClipBuilder& Active(Object& object, const AnimationKeys<bool>& keys);

    /// Sends a message when the clip passes `time`: to the animator's own object, or to `receiver`.
    ClipBuilder& Send(float time, std::string message);
    ClipBuilder& Send(float time, std::string message, Object& receiver);

private:
    using Graph = detail::AnimationGraph;
    using SameIdentity = bool (*)(const std::any&, const std::any&);

    template <class Identity>
    static bool AreSame(const std::any& a, const std::any& b) {
        if (a.type() != b.type()) return false;
        if constexpr (std::is_class_v<Identity>)
            return std::is_empty_v<Identity>;
        else
            return std::any_cast<Identity>(a) == std::any_cast<Identity>(b);
    }

    template <class T, class Target, class Identity, class Get, class Set>
    ClipBuilder& AddTrack(Target& target, Identity identity, Get get, Set set, const AnimationKeys<T>& keys,
                          Ease ease) {
        Graph::Channel channel{
            .identity = identity,
            .read = [get](Entity& on) { return detail::Pack(std::invoke(get, static_cast<Target&>(on))); },
            .write =
                [set](Entity& on, detail::AnimatedValue value) {
                    std::invoke(set, static_cast<Target&>(on), detail::Unpack<T>(value));
                }};
        Graph::Track track{
            Bind(target, std::move(channel), AreSame<Identity>), {}, std::integral<T> ? Ease::Step : ease};
        for (const AnimationKey<T>& key : keys) track.keys.push_back({key.time, detail::Pack(key.value)});
        return Add(std::move(track));
    }

    std::size_t Bind(Entity& target, Graph::Channel channel, SameIdentity same);
    ClipBuilder& Add(Graph::Track track);

    Animator* animator_;
    std::size_t clip_;
};

} // namespace jovra
