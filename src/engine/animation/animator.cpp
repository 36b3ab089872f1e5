/*
 * Plays clips by writing keyed values into the fields of their targets, and changes clips by
 * testing named parameters. An update first tries a transition, then moves the time on, writes the
 * fields, sends the messages that are due and may try transitions again. Every change of clip goes
 * through Enter, which decides which fields are released and where a fade begins. Clips and links
 * lie in a graph that clones share, while targets, receivers and parameter values belong to the
 * animator and are matched to the graph by index.
 */
#include "engine/animation/animator.h"

#include "engine/core/work_list.h"
#include "engine/core/world.h"

namespace jovra {

using detail::AnimatedValue;

class AnimationSystem : public System {
public:
    WorkList<Animator> animators;

    AnimationSystem() : System(Stage::Animation) {}

    void Run() override {
        animators.ForEach([](Animator& animator) {
            // OnStart reads the rest values and enters the clip, so no field may be written before
            // it.
            if (animator.HasStarted()) animator.Update();
            return true;
        });
    }
};

AnimatedValue detail::AnimationGraph::Track::At(float time) const {
    // Finds the first key later than `time`. Linear keys of 0 at 0 s and 30 at 0.5 s give 15 at
    // 0.25 s; before the first key and after the last, the nearest one holds. There must be at
    // least one key, which ClipBuilder::Add checks.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || ease == Ease::Step) return last.value;
    const float progress = InverseLerp(last.time, next->time, time);
    return Lerp(last.value, next->value, ease == Ease::Smooth ? SmoothStep(progress) : progress);
}

ClipBuilder Animator::AddClip(std::string name, ClipSettings settings) {
    EditGraph().clips.push_back({std::move(name), std::move(settings)});
    return {*this, graph_->clips.size() - 1};
}

void Animator::AddTransition(const Transition& transition) {
    Graph::Link link;
    if (!transition.from.empty()) link.from = ClipNamed(transition.from);
    link.to = ClipNamed(transition.to);
    link.atEnd = transition.atEnd;
    link.fade = transition.fade;
    // Without this limit, a link from any clip whose flag stays set would restart its own clip in
    // each update.
    link.mayRestart = link.from == link.to;
    for (const Condition& condition : transition.when) {
        // Parameters are only ever appended, so the place stored here stays right.
        link.tests.emplace_back(ParameterNamed(condition.parameter), condition);
        link.mayRestart |= condition.test == Condition::Test::Fired;
    }
    EditGraph().links.push_back(std::move(link));
}

void Animator::SetFloat(std::string_view name, float value) {
    parameters_[ParameterNamed(name)].value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::Play(std::string_view clipName, float fade) {
    Enter(ClipNamed(clipName), fade);
}

void Animator::SkipToEndOf(std::string_view clipName) {
    // Play rewinds the clip and clears `settled_`, so the end has to be set after it; the final
    // values are then written by the next update.
    Play(clipName);
    time_ = graph_->clips[clip_].Seconds();
    nextCue_ = graph_->clips[clip_].cues.size();
}

std::string_view Animator::CurrentClip() const {
    return graph_->clips.empty() ? std::string_view() : graph_->clips[clip_].name;
}

void Animator::OnAttach() {
    Use<AnimationSystem>().animators.Join(*this, listed_);
    // Before the first start `knowsRest_` is false, and entering the clip is left to OnStart.
    if (restartOnEnable && knowsRest_ && !graph_->clips.empty()) Enter(0, 0);
}

void Animator::OnStart() {
    // The clone of a running animator finds its fields in mid-motion, so it keeps the original's rest values.
    if (std::exchange(knowsRest_, true) || graph_->clips.empty()) return;
    // Read again, because a field may have changed since Bind read it.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (Entity* target = bindings_[i].target.Get()) bindings_[i].rest = graph_->channels[i].read(*target);
    // Enter is needed to mark the keyed fields, but it rewinds, so a position set by SkipToEndOf
    // before the start is put back afterwards.
    const std::pair progress(time_, nextCue_);
    Enter(clip_, 0);
    std::tie(time_, nextCue_) = progress;
    WriteFields();
}

Animator::Graph& Animator::EditGraph() {
    // Copies the graph before a change if others share it, so that editing one clone leaves the
    // rest as they were. References taken from the old graph don't show the change.
    if (graph_.use_count() > 1) graph_ = std::make_shared<Graph>(*graph_);
    settled_ = false;
    return *graph_;
}

std::size_t Animator::ClipNamed(std::string_view name) const {
    const auto found = std::ranges::find(graph_->clips, name, &Graph::Clip::name);
    if (found == graph_->clips.end()) throw std::invalid_argument("there is no clip named " + std::string(name));
    return static_cast<std::size_t>(found - graph_->clips.begin());
}

std::size_t Animator::ParameterNamed(std::string_view name) {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return i;
    parameters_.push_back({std::string(name)});
    return parameters_.size() - 1;
}

void Animator::Update() {
    if (graph_->clips.empty()) return;
    TakeTransition(false);

    const float seconds = (realTime ? Time().realDt : Time().dt) * speed;
    if (seconds > 0) {
        // A fade runs at the animator's speed, untouched by the clip's own.
        fadeLeft_ = std::max(0.f, fadeLeft_ - seconds);
        const ClipSettings& clip = graph_->clips[clip_].settings;
        Advance(seconds * clip.speed * (clip.speedParameter.empty() ? 1 : GetFloat(clip.speedParameter)));
    } else {
        // While time stands still, a transition may just have been taken, and its clip must still
        // show.
        WriteFields();
    }
}

/// Stops at each end of the clip on the way, so that however long the frame, no message or last key is passed over.
void Animator::Advance(float seconds) {
    const std::uint32_t entry = entries_;
    const float length = graph_->clips[clip_].Seconds();
    const bool loops = graph_->clips[clip_].settings.loop && length > 0;
    // A negative step counts as none. An infinite one would never be used up by the loop below.
    float goal = time_ + (seconds > 0 && IsFinite(seconds) ? seconds : 0);

    while (true) {
        const std::size_t cue = nextCue_;
        // A looping clip of 1 s at 0.9 s that moves 0.3 s has a goal of 1.2: this pass stops at 1,
        // the next at 0.2.
        time_ = std::min(goal, length);
        WriteFields();
        SendCuesUpTo(time_);
        // A receiver has changed the clip, so the length and goal taken above no longer apply.
        if (entries_ != entry) return;

        // A flag that a message has just cleared may be set again before the next frame, so it is looked at now.
        const bool atEnd = time_ >= length;
        if ((atEnd || nextCue_ != cue) && TakeTransition(atEnd)) return;
        if (!atEnd || !loops) return;
        goal -= length;
        nextCue_ = 0;
    }
}

void Animator::SendCuesUpTo(float time) {
    const std::uint32_t entry = entries_;
    const std::vector<Graph::Cue>& cues = graph_->clips[clip_].cues;
    while (entries_ == entry && nextCue_ < cues.size() && cues[nextCue_].time <= time) {
        // Steps on before sending, as the receiver may call Play, which sets `nextCue_` to 0; a
        // later step would skip the new clip's first message.
        const Graph::Cue& cue = cues[nextCue_++];
        if (Object* receiver = receivers_[cue.receiver].Get()) receiver->Send(cue.message);
    }
}

bool Animator::TakeTransition(bool atEnd) {
    for (const Graph::Link& link : graph_->links) {
        if ((link.atEnd && !atEnd) || !Allows(link)) continue;
        // Only the link that is taken uses up its triggers; those of refused links stay set.
        for (const auto& [parameter, condition] : link.tests)
            if (condition.test == Condition::Test::Fired) parameters_[parameter].value = 0;
        Enter(link.to, link.fade);
        return true;
    }
    return false;
}

bool Animator::Allows(const Graph::Link& link) const {
    if (link.from != clip_ && link.from != Graph::Link::kAnyClip) return false;
    if (link.to == clip_ && !link.mayRestart) return false;
    // A link without tests passes at once. A trigger is compared like a flag, 1 against 0.5.
    return std::ranges::all_of(link.tests, [this](const auto& test) {
        const float value = parameters_[test.first].value;
        return test.second.test == Condition::Test::Below ? value < test.second.threshold
                                                          : value > test.second.threshold;
    });
}

void Animator::Enter(std::size_t clip, float fade) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& binding = bindings_[i];
        // All keyed fields are first released, then the new clip claims its own back below; the
        // order matters for fields that both clips key. A field still returning from an earlier
        // clip goes on doing so.
        binding.returning |= std::exchange(binding.keyed, false);
        // Takes the value as it stands, so a fade that interrupts another starts without a jump.
        if (fade > 0 && binding.target) binding.fadeFrom = graph_->channels[i].read(*binding.target);
    }
    for (const Graph::Track& track : graph_->clips[clip].tracks) {
        bindings_[track.channel].keyed = true;
        bindings_[track.channel].returning = false;
    }
    clip_ = clip;
    time_ = 0;
    nextCue_ = 0;
    fadeSeconds_ = fadeLeft_ = fade;
    settled_ = false;
    // Counts also when a clip restarts itself, which comparing `clip_` would miss.
    ++entries_;
}

void Animator::WriteFields() {
    if (settled_) return;
    const Graph::Clip& clip = graph_->clips[clip_];
    const bool faded = fadeLeft_ <= 0;
    // With 0.2 s left of a 0.5 s fade the new value weighs 0.6. A finished fade skips the
    // division, as its length may be 0.
    const float weight = faded ? 1 : 1 - fadeLeft_ / fadeSeconds_;
    // Set before the writing below, so this pass still puts down the final values and the next
    // ones leave the fields to other code.
    settled_ = faded && !clip.settings.loop && time_ >= clip.Seconds();

    const auto write = [&](std::size_t channel, AnimatedValue value) {
        const Binding& binding = bindings_[channel];
        if (Entity* target = binding.target.Get())
            graph_->channels[channel].write(*target, Lerp(binding.fadeFrom, value, weight));
    };
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (!bindings_[i].returning) continue;
        // The pass that finds the fade over writes the rest value one last time, then lets the
        // field go.
        bindings_[i].returning = !faded;
        write(i, bindings_[i].rest);
    }
    for (const Graph::Track& track : clip.tracks) write(track.channel, track.At(time_));
}

} // namespace jovra
