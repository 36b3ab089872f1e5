#include "content/living/anatomy.h"
#include "content/living/gore_effects.h"
#include "content/living/living.h"
#include "content/workshop/props.h"
#include "engine/physics/joint.h"
#include "living/ragdoll.h"
#include "living/wear.h"
#include "world/objects/save_data.h"

namespace jovra {

namespace {

using namespace anatomy;

struct Outfit {
    std::string_view folder;
    Stuff stuff;
    SoundClip sound;
    float massPerPiece; ///< The head lifts only so much: a whole suit must stay well under 4.
    float thickness;    ///< Pixels that a piece stands off its part. Below 0, blows reach the body.
};

Object& NewSet(std::string name) {
    Object& set = NewTemplate(std::move(name));
    set.tag = tags::Container;
    set.Add<WearRoot>();
    set.Add<SaveData>();
    set.Add<RemoveWithNoChildren>();
    set.Add<RagdollCollisions>();
    return set;
}

/// `box` is in the pixels of the piece's drawing.
Wear& AddPiece(Object& set, int index, const Outfit& outfit, const shapes::Box& box) {
    const Part& part = kParts[static_cast<std::size_t>(index)];
    const std::string sprite = part.DrawingIn(outfit.folder);
    Object& piece =
        MakeProp(set.AddChild(part.name),
                 {.sprite = sprite, .stuff = outfit.stuff, .shapes = {box}, .extraMass = 0.2f, .order = part.order});
    Wear& wear = piece.Add<Wear>();
    wear.wearIndex = index;
    wear.wearSounds = {outfit.sound};
    wear.massAddition = outfit.massPerPiece;
    wear.sortingPos = 0.1f; // Under bandages.
    wear.PartBreak = Shared(gore::Crumbs);
    return wear;
}

/// A piece for every part but the head, lying as on a standing human and hinged where that is jointed.
Object& NewSuit(std::string name, const Outfit& outfit) {
    Object& set = NewSet(std::move(name));
    for (int index = kUpperBody; index < kPartCount; ++index) {
        const Part& part = kParts[static_cast<std::size_t>(index)];
        const Vec2 size = part.shape.boxSize + 2 * outfit.thickness;
        const Vec2 centre =
            LoadSprite(part.DrawingIn(outfit.folder))->rect.Size() / 2.f + part.shape.boxOffset * Vec2(1, -1);
        Object& piece =
            AddPiece(set, index, outfit, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}).Owner();
        piece.SetLocalPosition(part.Centre());
        if (part.parent == kHead) continue;

        HingeJoint& seam = piece.Add<HingeJoint>();
        seam.SetConnectedBody(set.Find(kParts[static_cast<std::size_t>(part.parent)].name)->Get<Body>());
        seam.SetAnchor(part.Joint());
    }
    return set;
}

} // namespace

Object& WorkClothes() {
    return NewSuit("Work Clothes", {"clothes/overalls", Stuff::Cloth, "clothes/cloth", 0.03f, -1});
}

Object& Armour() {
    return NewSuit("Armour", {"clothes/armour", Stuff::Armour, "clothes/plates", 0.1f, 1});
}

Object& Helmet() {
    Object& set = NewSet("Helmet");
    Wear& helmet = AddPiece(set, kHead, {"clothes/helmet", Stuff::Armour, "clothes/helmet", 0.15f, 1}, {0, 0, 20, 12});
    helmet.posApplier = Vec2(1, 3) * kPixel;
    return set;
}

} // namespace jovra
