#pragma once

#include "engine/animation/clip_builder.h"
#include "engine/core/component.h"

#include <optional>

namespace jovra {

/// A state machine whose states are clips. It begins in the first clip that was added.
///
///     Animator& animator = gun.Add<Animator>();
///     animator.AddClip("Idle");
///     animator.AddClip("Shoot")
///         .Position(slide, {{0, {0, 0}}, {0.03f, {-0.06f, 0}}, {0.1f, {0, 0}}})
///         .Send(0.1f, "StopAnimation");
///     animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue("Shoot")}});
///     animator.AddTransition({.from = "Shoot", .to = "Idle", .when = {IsFalse("Shoot")}});
///
/// A field that the previous clip keyed and the present one does not goes back to the value it had at the start. A clip
/// that has ended writes nothing more. Transitions are taken also while the game is paused.
class Animator : public Component {
public:
    float speed = 1;
    bool realTime = false;        ///< Runs also while the game is paused, as the interface must.
    bool restartOnEnable = false; ///< Goes back to the first clip whenever its object is switched on.

    ClipBuilder AddClip(std::string name, ClipSettings settings = {});
    /// Add its clips first. Of the transitions that could be taken, the one that was added first is.
    void AddTransition(const Transition& transition);

    /// Parameters need no declaring, read back at once, and are 0 until they are set.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    /// Goes to the beginning of a clip, whatever the transitions say.
    void Play(std::string_view clipName, float fade = 0);
    /// Goes to the end of a clip without its messages, also before the start.
    void SkipToEndOf(std::string_view clipName);

    /// Empty when it has no clips. It changes when a fade begins.
    std::string_view CurrentClip() const;
    /// Seconds into the current clip.
    float ClipTime() const { return time_; }

    void OnAttach() override;
    void OnStart() override;

private:
    friend class AnimationSystem;
    friend class ClipBuilder;

    using Graph = detail::AnimationGraph;

    /// What one channel of the graph means for this animator.
    struct Binding {
        Ref<Entity> target;
        detail::AnimatedValue rest{0};
        detail::AnimatedValue fadeFrom{0};
        bool keyed = false;     ///< By the current clip.
        bool returning = false; ///< On its way back to `rest`.
    };

    struct Parameter {
        std::string name;
        float value = 0;
    };

    Graph& EditGraph();
    std::size_t ClipNamed(std::string_view name) const;
    std::size_t ParameterNamed(std::string_view name);

    void Update();
    void Advance(float seconds);
    void SendCuesUpTo(float time);
    bool TakeTransition(bool atEnd);
    bool Allows(const Graph::Link& link) const;
    void Enter(std::size_t clip, float fade);
    void WriteFields();

    std::shared_ptr<Graph> graph_ = std::make_shared<Graph>();
    std::vector<Binding> bindings_;
    std::vector<Ref<Object>> receivers_;
    std::vector<Parameter> parameters_;

    std::size_t clip_ = 0;
    std::size_t nextCue_ = 0;
    std::uint32_t entries_ = 0; ///< Rises with each change of clip, which a message's receiver may cause.
    float time_ = 0;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    bool knowsRest_ = false;
    bool settled_ = false; ///< The fields hold their final values.
    Uncopied<bool> listed_;
};

} // namespace jovra
