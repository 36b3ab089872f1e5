/*
 * Builds five small physics scenes for the main menu and hands them to the script that changes
 * between them. Each scene function fills a Tableau: items are cloned into the cast, given a
 * velocity if thrown, and sent timed messages by one animator clip. Finish returns the root as a
 * template. AddMenuBackdrops puts the world services on the camera's object, then gives the
 * changer its scenes, cover and camera.
 */
#include "content/menu/backdrops.h"

#include "content/catalogue.h"
#include "content/maps/backdrop.h"
#include "content/maps/ground.h"
#include "content/shell/scene_frame.h"
#include "content/workshop/props.h"
#include "content/workshop/world_services.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"
#include "living/animation_controller.h"
#include "shell/color_picker.h"
#include "shell/menu_backdrop.h"
#include "shell/tweens.h"

namespace jovra {

namespace {

constexpr Vec2 kLeastHalfView{5.1f, 2.9f};
/// Where the ground's origin lies from the camera: under the half of the screen that the map panel leaves free.
constexpr Vec3 kStageFromCamera{-2.3f, -1.75f, 10};
constexpr float kStandingHeight = 0.98f;

/// Builds the template of one backdrop: scenery, a cast of items, and the messages that set them off.
class Tableau {
public:
    // Members are initialised in the order of their declaration, whatever the order here. stage_
    // and cues_ need root_, and cast_ needs stage_, so the declarations below must keep that
    // order.
    Tableau(std::string name, const std::string& mapKey, const Profile& ground)
        : root_(NewTemplate(std::move(name))), stage_(root_.AddChild("Stage")), cast_(stage_.AddChild("Cast")),
          cues_(root_.Add<Animator>().AddClip("Cues")) {
        root_.tag = tags::Bound;
        // The stage is shifted by -2.3 in x, so a foot at +2.3 on the stage comes out under the
        // camera's centre.
        AddBackdrop(stage_, "maps/" + mapKey,
                    {.foot = {-kStageFromCamera.x, 0}, .scale = 0.7f, .sun = Vec2(-0.9f, 3.3f)});
        AddGround(stage_, "maps/" + mapKey, ground);
        stage_.SetLocalPosition(kStageFromCamera);
        cast_.Add<BackdropCast>();
    }

    Object& Put(std::string_view item, Vec2 at, float angle = 0) { return Put(ItemTemplate(item), at, angle); }

    // Places a clone, so the original stays unchanged for its next use. The position is relative
    // to the cast, not to the camera.
    Object& Put(Object& original, Vec2 at, float angle = 0) {
        Object& copy = Clone(original, cast_);
        copy.SetLocalPosition(at);
        copy.SetLocalAngle(angle);
        return copy;
    }

    Object& Throw(std::string_view item, Vec2 from, Vec2 velocity, float angle = 0) {
        Object& thrown = Put(item, from, angle);
        // Sets the velocity on all bodies of the item, so one with several parts starts off as a
        // whole.
        for (const Ref<Body>& body : thrown.GetAllBelow<Body>()) body->SetVelocity(velocity);
        return thrown;
    }

    // Times count from the start of the clip, which all cues of a scene share.
    void Cue(float seconds, Object& item, std::string_view message) { cues_.Send(seconds, std::string(message), item); }

    Object& Finish() { return root_; }

private:
    Object& root_;
    Object& stage_;
    Object& cast_;
    ClipBuilder cues_;
};

Object& Stroll() {
    Tableau scene("Stroll", "hills", Profile(0).Level(0));
    for (const float x : {-3.1f, -1.9f})
        scene.Put("Human", {x, kStandingHeight}).Get<AnimationController>()->animationName =
            human_animation::WalkPermanently;
    scene.Throw("Rubber Ball", {-0.4f, 1.6f}, {0.6f, 0});
    return scene.Finish();
}

// The barrel stands at x -0.3 with crates at 1.0 to either side and a second pair at 0.9 above
// them. The plank bridges the upper pair and carries the fifth crate, so the barrel is closed in
// when its cue comes at 0.5 seconds.
Object& Demolition() {
    Tableau scene("Demolition", "flatgrass", Profile(0).Level(0));
    scene.Cue(0.5f, scene.Put("Explosive Barrel", {-0.3f, 0.47f}), messages::Active);
    for (const Vec2& at :
         {Vec2(-1.3f, 0.41f), Vec2(0.7f, 0.41f), Vec2(-1.2f, 1.22f), Vec2(0.6f, 1.22f), Vec2(-0.3f, 2.2f)})
        scene.Put("Crate", at);
    scene.Put("Plank", {-0.3f, 1.71f});
    return scene.Finish();
}

Object& Marble() {
    Object& marble = NewTemplate("Marble");
    marble.Add<SpriteRenderer>(LoadDrawing("menu/marble"));
    marble.Add<Body>();
    AddCollider(marble, shapes::Round{}, Stuff::Rubber);
    marble.Add<RandomColor>();
    return marble;
}

Object& Tumble() {
    // Five steps of 0.6 by -0.4 lead from (-1.8, 2) down to (1.2, 0).
    Tableau scene("Tumble", "stairs", Profile(2).Level(-1.8f).Steps(5, {0.6f, -0.4f}));
    scene.Throw("Human", {-3.6f, 3}, {4.2f, 2}, -115);
    for (int i = 0; i < 12; ++i) {
        // The marbles trail up and to the left, from (-4, 3) to (-7.85, 5.75), so at equal speed
        // they reach the stairs one after another.
        const Vec2 from = Vec2(-4, 3) + static_cast<float>(i) * Vec2(-0.35f, 0.25f);
        scene.Put(Shared(Marble), from).Get<Body>()->SetVelocity({3.6f, 0});
    }
    return scene.Finish();
}

Object& Bonfire() {
    Tableau scene("Bonfire", "mountain", Profile(0).Level(0));
    scene.Cue(0.1f, scene.Put("Crate", {0.9f, 0.41f}), messages::Ignite);
    scene.Cue(0.6f, scene.Put("Plank", {0.9f, 0.95f}), messages::Ignite);
    scene.Put("Human", {-1.1f, kStandingHeight}).Get<AnimationController>()->animationName = human_animation::Sit;
    return scene.Finish();
}

Object& Smash() {
    Tableau scene("Smash", "skate", Profile(3).Level(-6).Ramp({-1.5f, 0}));
    for (const float x : {-0.9f, -0.2f, 0.5f}) scene.Put("Glass Pane", {x, 0.85f});
    scene.Throw("Concrete Block", {-9.6f, 3}, {7.4f, 4.4f}, 30);
    return scene.Finish();
}

UISmoothSlide& AddCover(const SceneFrame& frame) {
    constexpr float kTravel = 3400; // Wider than the widest canvas.
    ui::Image& cover = ui::AddShape(frame.canvas, "Cover", {.fill = frame.camera.background}, {kTravel, 0});
    // The cover waits its full width beyond the right edge. Its target is the same place, so it
    // stays there until the target is changed.
    ui::Place(cover, ui::kRightEdge, {-kTravel, 0});
    auto& slide = cover.Owner().Add<UISmoothSlide>();
    slide.targetPos = {-kTravel, 0};
    slide.customLerpSpeed = true;
    slide.lerpTime = 0.35f;
    return slide;
}

} // namespace

void AddMenuBackdrops(const SceneFrame& frame) {
    Object& hub = frame.camera.Owner();
    hub.Add<BackdropFraming>().leastHalfView = kLeastHalfView;
    AddWorldServices(frame.registry, hub);

    Object& director = NewObject("Backdrops");
    director.Add<AudioSource>(AudioSettings{.clip = "ambience/flatgrass",
                                            .loop = true,
                                            .playOnEnable = true,
                                            .group = MixerGroup::Ambient,
                                            .spatialBlend = 0});
    auto& skins = director.Add<ChangeMenuSkins>();
    for (const Blueprint backdrop : {Stroll, Demolition, Tumble, Bonfire, Smash})
        skins.scenes.emplace_back(Shared(backdrop));
    skins.image = AddCover(frame);
    skins.cam = frame.camera;
}

} // namespace jovra
