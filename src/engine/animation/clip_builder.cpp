/*
 * Turns calls on a builder into tracks and messages of one clip in the animator's graph. The
 * helpers for poses go through Property, which has Bind find or make a channel and then hands the
 * track to Add. Targets and receivers are kept in the animator, at the indices that the graph
 * refers to.
 */
#include "engine/animation/clip_builder.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace jovra {

ClipBuilder& ClipBuilder::Position(Object& object, const AnimationKeys<Vec2>& keys, Ease ease) {
    // The setter lambda has one type for all calls, by which Bind sees that two clips move the
    // same object and lets them share a channel.
    return Property(
        object, &Object::LocalPosition, [](Object& on, Vec2 to) { on.SetLocalPosition(to); }, keys, ease);
}

ClipBuilder& ClipBuilder::Angle(Object& object, const AnimationKeys<float>& keys, Ease ease) {
    return Property(
        object, [](Object& on) { return on.LocalPose().angle; }, &Object::SetLocalAngle, keys, ease);
}

ClipBuilder& ClipBuilder::Scale(Object& object, const AnimationKeys<Vec2>& keys, Ease ease) {
    const auto get = [](Object& on) { return Vec2(on.LocalScale()); };
    return Property(
        object, get, [](Object& on, Vec2 to) { on.SetLocalScale(to); }, keys, ease);
}

ClipBuilder& ClipBuilder::Active(Object& object, const AnimationKeys<bool>& keys) {
    // A bool track steps from key to key, so there is no ease to choose.
    return Property(object, &Object::IsActive, &Object::SetActive, keys);
}

ClipBuilder& ClipBuilder::Send(float time, std::string message) {
    return Send(time, std::move(message), animator_->Owner());
}

ClipBuilder& ClipBuilder::Send(float time, std::string message, Object& receiver) {
    Graph::Clip& clip = animator_->EditGraph().clips[clip_];
    // Messages with equal times keep the order in which they were added.
    const auto place = std::ranges::upper_bound(clip.cues, time, {}, &Graph::Cue::time);
    // This index is that of the receiver appended below.
    clip.cues.insert(place, {time, std::move(message), animator_->receivers_.size()});
    clip.contentSeconds = std::max(clip.contentSeconds, time);
    animator_->receivers_.emplace_back(receiver);
    return *this;
}

std::size_t ClipBuilder::Bind(Entity& target, Graph::Channel channel, SameIdentity same) {
    std::vector<Graph::Channel>& channels = animator_->EditGraph().channels;
    std::vector<Animator::Binding>& bindings = animator_->bindings_;
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (bindings[i].target == target && same(channels[i].identity, channel.identity)) return i;

    // Bindings and channels must grow together, since one index serves both. The field is read
    // before the channel is moved away.
    bindings.push_back({.target = target, .rest = channel.read(target)});
    channels.push_back(std::move(channel));
    return channels.size() - 1;
}

ClipBuilder& ClipBuilder::Add(Graph::Track track) {
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Graph::Key::time))
        throw std::invalid_argument("a track needs keys, in order of time");
    Graph::Clip& clip = animator_->EditGraph().clips[clip_];
    // Keys up to 0.1 s and a message at 0.3 s make a clip of 0.3 s, unless its settings give a
    // length.
    clip.contentSeconds = std::max(clip.contentSeconds, track.keys.back().time);
    clip.tracks.push_back(std::move(track));
    return *this;
}

} // namespace jovra
