/*
 * Builds the ragdoll templates of the ordinary and the popcorn human from the parts table in
 * anatomy. NewHuman hangs the parts below one another with the head on top, adds the face, the
 * hands and the animation, and then hands the references they share to the controller of each
 * part. Later steps look up components that earlier ones added, so the order of the calls matters.
 * The two kinds differ in their Complexion and in what their public functions add afterwards.
 */
#include "content/living/anatomy.h"
#include "content/living/gore_effects.h"
#include "content/living/human_clips.h"
#include "content/living/living.h"
#include "content/workshop/props.h"
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "living/animation_controller.h"
#include "living/effects.h"
#include "living/head.h"
#include "living/human_audio.h"
#include "living/pixel.h"
#include "living/ragdoll.h"
#include "world/objects/hit_sound_controller.h"
#include "world/objects/save_data.h"
#include "world/objects/splash.h"

#include <fmt/core.h>

namespace jovra {

namespace {

using namespace anatomy;

/// With the inertia of their bare shapes, the solver lets small parts swing so far past their limits that carrying a
/// human breaks its bones. It also gives the pose motors, which work through inertia, their strength.
constexpr float kGyrationRadius = 0.245f;
constexpr float kTrunkAndLegForce = 12;
constexpr float kArmForce = 6;
constexpr float kSinewLength = 0.08f;
/// Of a chain of joints under the same pull, the one farthest from the head tires first, which spares the others.
constexpr float kNeckEnduranceSeconds = 1.35f;
constexpr float kEnduranceLossPerJoint = 0.1f;

// What sets the looks of one kind of human apart. Bones have no entry because both kinds draw them
// from the same folder.
struct Complexion {
    std::string_view skin; ///< Folders of drawings.
    std::string_view flesh;
    Color blood;
    Color eyelid;
};

constexpr Complexion kOrdinary{"human/skin", "human/flesh", Color::Hex(0xa3121f), Color::Hex(0xa66a4c)};
constexpr Complexion kButtered{"human/popcorn_skin", "human/popcorn_flesh", Color::Hex(0xf0b429), Color::Hex(0xb57f26)};

using Parts = std::array<Ref<Object>, kPartCount>;

void AddBody(Object& object, const Shape& shape, bool round) {
    const Vec2 size = shape.boxSize * kPixel;
    const Vec2 offset = shape.boxOffset * kPixel;
    Body& body = object.Add<Body>();
    body.SetMass(shape.mass);
    if (round)
        object.Add<CircleCollider>(size.x / 2, offset);
    else
        object.Add<BoxCollider>(size, offset);
    object.Get<Collider>()->SetMaterial(MaterialOf(Stuff::Flesh));

    const Vec2 skinned = size - 0.02f;
    // The squared radius of gyration is d * d / 8 for a disc of diameter d, and (w * w + h * h) /
    // 12 for a box.
    const float bareRadiusSquared = round ? size.x * size.x / 8 : Dot(skinned, skinned) / 12;
    body.SetInertiaScale(kGyrationRadius * kGyrationRadius / bareRadiusSquared);
}

// The skin must already be on the SpriteRenderer, since it is read back from there as the first
// layer. Flesh and bone are found by the drawing name of the shape, so a new shape needs a file in
// each of those folders.
void AddLayers(Object& object, const Part& part, const Complexion& complexion) {
    Pixel& pixel = object.Add<Pixel>();
    pixel.pixelsPerUnit = RoundToInt(1 / kPixel);
    pixel.firstSprite = object.Get<SpriteRenderer>()->sprite;
    pixel.secondSprite = LoadSprite(fmt::format("{}/{}", complexion.flesh, part.shape.drawing));
    pixel.thirdSprite = LoadSprite(fmt::format("human/bone/{}", part.shape.drawing));
}

// None of these effects depends on the complexion. The colour of the blood reaches the human
// separately, through Head::color.
void AddGore(HumanController& controller) {
    controller.bloodEffect = Shared(gore::Bleeding);
    controller.BloodPuff = Shared(gore::BloodPuff);
    controller.Flesh = Shared(gore::FleshBurst);
    controller.PartBreak = Shared(gore::Crumbs);
    controller.BoneBreak = Shared(gore::BoneSplinters);
    controller.BiteEffect = Shared(gore::BloodSpray);
    controller.FreezedBiteEffect = Shared(gore::FrozenSpray);
    controller.Owner().Add<Effects>().smokeEffect = Shared(gore::ScorchSmoke);
    controller.fxAudio = controller.Owner().Add<HumanAudio>();
    controller.fxAudio->breakSounds = {"human/bone_break"};
    controller.fxAudio->splatSounds = {"human/splat"};
}

/// The bone first, then the sinew that tears: saves count joints. The sinew runs along the limb and only ever pulls,
/// so landing on the feet does not load it.
void JoinToParent(HumanController& controller, const Part& part) {
    Object& object = controller.Owner();
    const Object& parent = *object.Parent();

    HingeJoint& bone = object.Add<HingeJoint>();
    bone.SetConnectedBody(parent.Get<Body>());
    bone.SetAnchor(part.Joint());
    bone.SetLimits({part.shape.boneLimits.x, part.shape.boneLimits.y});
    bone.SetUsesLimits(true);
    controller.hinge = bone;
    controller.boneLimits = part.shape.boneLimits;

    DistanceJoint& sinew = object.Add<DistanceJoint>();
    sinew.SetConnectedBody(parent.Get<Body>());
    sinew.SetAnchor(part.Joint() - Vec2(0, kSinewLength));
    // The joint's own position, seen from the parent. The other anchor lies kSinewLength below it
    // on the limb, so the two start that far apart.
    sinew.SetConnectedAnchor(parent.PointToLocal(object.PointToWorld(part.Joint())));
    sinew.SetMaxDistanceOnly(true);
    sinew.SetBreakForce(part.shape.tearForce);
    // A part hung directly on the head keeps the full 1.35 seconds. With two parts in between it
    // gets 1.35 - 2 * 0.1 = 1.15. The walk upwards stops at the head, so each chain of parents has
    // to lead there.
    float seconds = kNeckEnduranceSeconds;
    for (int above = part.parent; above != kHead; above = kParts[static_cast<std::size_t>(above)].parent)
        seconds -= kEnduranceLossPerJoint;
    // The endured force goes in as a share of the tearing force: 30 against 100 would be 0.3.
    sinew.SetEndurance(part.shape.enduredForce / part.shape.tearForce, seconds);
    controller.distJoint = sinew;
}

// The sprite has to come before AddLayers, which reads it, and the body and the controller before
// JoinToParent, which needs both. The head hangs on the bare root and therefore gets no joints.
Object& AddBodyPart(Object& parent, int index, const Complexion& complexion) {
    const Part& part = kParts[static_cast<std::size_t>(index)];
    Object& object = parent.AddChild(part.name, parent.PointToLocal(part.Centre()));
    object.tag = tags::Ragdoll;
    object.SetLayer(layers::FloatingLiving);
    object.Add<SpriteRenderer>(LoadSprite(part.DrawingIn(complexion.skin)), part.order);
    AddBody(object, part.shape, index == kHead);
    object.Add<Properties>().canGlow = false;

    HumanController& controller = object.Add<HumanController>();
    controller.partIndex = index;
    controller.isHead = index == kHead;
    // The arms are numbered last. A new part that is not an arm must come before kUpperArmFront,
    // or it gets the weaker force.
    controller.force = index >= kUpperArmFront ? kArmForce : kTrunkAndLegForce;
    AddLayers(object, part, complexion);
    AddGore(controller);
    if (index != kHead) JoinToParent(controller, part);

    object.Add<HitSoundController>();
    object.Add<Splash>().scale = 0.6f;
    return object;
}

// Position and radius are in pixels of the drawing, measured from the head's origin. The teeth, at
// 13 with a radius of 8, cover x from 5 to 21.
Object& AddTrigger(Object& head, std::string name, Vec2 pixel, float pixels) {
    Object& zone = head.AddChild(std::move(name), pixel * kPixel);
    zone.Add<CircleCollider>(pixels * kPixel).SetTrigger(true);
    return zone;
}

// Runs after the loop over the parts, because it takes the controller and the Pixel of the head
// and the finished lower body.
Head& AddFace(const Parts& parts, const Complexion& complexion) {
    Object& object = *parts[kHead];
    Head& head = object.Add<Head>();
    head.humanController = object.Get<HumanController>();
    head.lowerBody = parts[kLowerBody];
    head.color = complexion.blood;
    head.mouth = AddTrigger(object, "Mouth", {6, -2}, 1).Add<Splash>();
    head.mouth->effect = false;

    // The teeth reach past the chest and the toes, which are what two standing humans touch with.
    Object& teeth = AddTrigger(object, "Teeth", {13, -2}, 8);
    teeth.Add<Bite>().source =
        teeth.Add<AudioSource>(AudioSettings{.clip = "human/bite", .volume = 0.5f, .followsTimeScale = true});

    Pixel& pixel = *object.Get<Pixel>();
    pixel.targetColor = complexion.eyelid;
    pixel.targetPixels = {{11, 12}, {12, 12}, {11, 13}, {12, 13}};
    return head;
}

IsOnGround& AddFootSensor(Object& foot) {
    IsOnGround& sensor = foot.Add<IsOnGround>();
    sensor.controller = foot.Get<HumanController>();
    return sensor;
}

void MakeHand(Object& forearm) {
    HumanController& controller = *forearm.Get<HumanController>();
    controller.hand = true;
    controller.grabTransform = forearm.AddChild("Grip", Vec2(0, -8) * kPixel);
    forearm.Get<Properties>()->canBeActivated = true;
}

// The animator has to be set before AddHumanClips dereferences it, and the parts must exist by
// then. Each foot has its own ground sensor.
AnimationController& AddAnimation(Object& root, const Parts& parts) {
    AnimationController& animation = root.Add<AnimationController>();
    animation.animator = root.Add<Animator>();
    animation.head = parts[kHead];
    animation.lowerBody = parts[kLowerBody];
    animation.foot1 = parts[kFootFront]->Get<Body>();
    animation.foot2 = parts[kFootBack]->Get<Body>();
    animation.grounded = AddFootSensor(*parts[kFootFront]);
    animation.grounded2 = AddFootSensor(*parts[kFootBack]);
    AddHumanClips(*animation.animator);
    return animation;
}

Object& NewHuman(std::string name, const Complexion& complexion) {
    Object& root = NewTemplate(std::move(name));
    root.tag = tags::Ragdoll;
    Parts parts;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Reads a parent that must have been built already, so kParts has to list parents before
        // their children.
        Object& parent = index == kHead ? root : *parts[static_cast<std::size_t>(kParts[index].parent)];
        parts[index] = AddBodyPart(parent, static_cast<int>(index), complexion);
    }

    Head& head = AddFace(parts, complexion);
    MakeHand(*parts[kLowerArmFront]);
    MakeHand(*parts[kLowerArmBack]);
    AnimationController& animation = AddAnimation(root, parts);
    // The parts are built before the head script and the animation exist, so these references can
    // only be filled in now. All the controllers get the same ones.
    ForEachPart(root, [&](HumanController& part) {
        part.head = parts[kHead];
        part.headScript = head;
        part.mainObj = parts[kLowerBody];
        part.animController = animation;
        part.animator = animation.animator;
        part.grounded = animation.grounded;
        part.grounded2 = animation.grounded2;
    });

    root.Add<RagdollCollisions>();
    root.Add<SaveData>();
    HumanSaveLinks& links = root.Add<HumanSaveLinks>();
    // Gathered last, when all the parts and their components are in place. A renderer or
    // controller added to the human before this point would be part of the links too.
    links.spriteRenderers = root.GetAllBelow<SpriteRenderer>();
    links.humanControllers = root.GetAllBelow<HumanController>();
    return root;
}

} // namespace

Object& BaseHuman() {
    return NewHuman("Human", kOrdinary);
}

Object& Human() {
    Object& human = BaseHuman();
    human.Add<HumanRandomizer>();
    // The fool's face is meant for the head alone. This counts on the search meeting the head's
    // Pixel first; the head is the one part directly under the root.
    human.GetBelow<Pixel>()->foolSprite = LoadSprite("human/skin/head_fool");
    return human;
}

// Has the same anatomy, joints and gore as the ordinary human. The corn effect is set on every
// part, so that each can pop by itself.
Object& HumanOfPopcorn() {
    Object& human = NewHuman("Popcorn Human", kButtered);
    human.Add<HumanRandomizer>();
    ForEachPart(human,
                [](HumanController& part) { part.Owner().Add<PopcornHuman>().cornEffect = Shared(gore::PoppingCorn); });
    return human;
}

} // namespace jovra
