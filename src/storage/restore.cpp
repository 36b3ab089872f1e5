#include "storage/restore.h"

#include "devices/mechanic.h"
#include "engine/core/world.h"
#include "engine/io/picture.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "living/animation_controller.h"
#include "living/first_aid.h"
#include "living/head.h"
#include "living/wear.h"
#include "storage/save_files.h"
#include "world/objects/properties.h"
#include "world/objects/save_data.h"

#include <cstring>
#include <set>

namespace jovra {

namespace {

// A few bytes of a file can ask for a large picture or a whole set of clothes. No real save comes near these bounds.
constexpr std::int64_t kMaxSkinPixelsOfALoad = 64 << 20;
constexpr std::size_t kMaxClothesOnAPart = 64;
/// Of the skins known to be a template's picture. Each is a few bytes; the bound only keeps a long game from hoarding.
constexpr std::size_t kMostKnownSkins = 4096;

/// A skin's file bytes, by which one already seen is known again without being decoded.
std::size_t HashOf(std::span<const std::uint8_t> png) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(png.data()), png.size()});
}

/// The skins that have been found to hold exactly the pixels of a template's texture, as it was then: an unworn part
/// saves its template's picture, and a crowd of such humans would otherwise decode it, and keep a copy, for each one.
std::set<std::tuple<std::uint64_t, std::uint64_t, std::size_t>>& KnownTemplateSkins() {
    static std::set<std::tuple<std::uint64_t, std::uint64_t, std::size_t>> known;
    return known;
}

std::tuple<std::uint64_t, std::uint64_t, std::size_t> SkinKey(const Texture& texture, std::size_t hash) {
    return {texture.Id(), texture.Revision(), hash};
}

bool ShowsWhole(const Sprite& sprite) {
    return sprite.rect == TexelRect{0, 0, sprite.texture->Width(), sprite.texture->Height()};
}

bool HasPixelsOf(const Picture& picture, const Texture& texture) {
    static_assert(sizeof(Rgba8) == 4);
    const std::span<const Rgba8> texels = texture.Texels();
    return picture.width == texture.Width() && picture.height == texture.Height() &&
           picture.pixels.size() == texels.size_bytes() &&
           std::memcmp(picture.pixels.data(), texels.data(), texels.size_bytes()) == 0;
}

template <class T>
Ref<T> At(std::span<const Ref<T>> list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : nullptr;
}

Ref<Joint> JointAt(const Properties& properties, int index) {
    return At<Joint>(properties.joints, index);
}

void SetHingeJoints(const Properties& properties, const SaveObject& saveObject) {
    for (const HingeJointSaveData& saved : saveObject.hingeJoints) {
        const Ref<HingeJoint> hinge = JointAt(properties, saved.index).As<HingeJoint>();
        if (!hinge || saved.limits.x > saved.limits.y) continue;
        hinge->SetUsesLimits(saved.useLimits);
        hinge->SetLimits({saved.limits.x, saved.limits.y});
    }
}

void SetDistJoints(const Properties& properties, const SaveObject& saveObject) {
    for (const DistJointSaveData& saved : saveObject.distJoints)
        if (const Ref<DistanceJoint> rod = JointAt(properties, saved.index).As<DistanceJoint>(); rod && saved.dist >= 0)
            rod->SetLength(saved.dist);
}

void SetLayer(Properties& properties, int layer) {
    properties.GetLayer();
    if (layer == layers::NoCollide)
        properties.SetLayerWithPlainChildren(layer);
    else if (layer >= 0 && layer < layers::NoCollide)
        properties.Owner().SetLayer(layer);
}

void RestoreVitals(HumanController& part, const HumanData& data) {
    part.isImmortal = data.immortal;
    part.infected = data.infected;
    part.health = data.health;
    part.blood = data.blood;
    part.color = data.bloodColor;
    if (data.isFireProof) part.MakeFireProof();
    if (part.headScript) {
        part.headScript->integrity = data.integrity;
        part.headScript->ChangeBloodColorOnStart(data.bloodColor);
    }
    const Ref<AnimationController> animation = part.animController;
    if (animation && data.anId != AnimationController::kNothing && data.anId != animation->animationIndex)
        animation->Resume(data.anId);
}

/// The piece of a clothing set that is cut for the part.
Ref<Wear> PieceFor(Object& set, const HumanController& part) {
    for (const Ref<Wear>& piece : set.GetAllBelow<Wear>())
        if (piece->wearIndex == part.partIndex) return piece;
    return {};
}

} // namespace

Ref<Object> TemplateAt(std::span<const Ref<Object>> templates, int id) {
    return At(templates, id);
}

bool HasUsableScale(const SaveObject& record) {
    return record.scale.x != 0 && record.scale.y != 0;
}

void SetPose(Object& object, const SaveObject& record) {
    object.SetLocalPosition(record.position);
    object.SetAngle(Wrap(record.rotation.z, 360));
    if (HasUsableScale(record)) object.SetLocalScale(record.scale);
}

void SetProperties(Properties& properties, const SaveObject& saveObject) {
    properties.GetRigidBody();
    properties.GetJoints();
    properties.objectId = saveObject.objectId;
    SetLayer(properties, saveObject.layer);
    properties.gravity = saveObject.gravity;
    if (properties.rb) {
        saveObject.freezed ? properties.Freeze() : properties.Unfreeze();
        // Left to its next frame, a weightless object would fall for one step and then drift for good.
        properties.rb->SetGravityScale(properties.gravity ? 1.f : 0.f);
    }

    SetHingeJoints(properties, saveObject);
    SetDistJoints(properties, saveObject);
    // At once: a physics step may come before the end of the frame, and would snap the torn parts together.
    for (const int index : saveObject.brokenJoints) DestroyNow(JointAt(properties, index));
}

void SetMechanicData(const MechanicData& mechanicData, Mechanic& mechanic) {
    if (mechanicData.floatParameters.size() != mechanic.inputData.size()) return;
    for (std::size_t i = 0; i < mechanic.inputData.size(); ++i)
        if (const std::optional<float> value = mechanicData.floatParameters[i]) mechanic.inputData[i] = {*value};
    mechanic.activationInput = mechanicData.activationInput;
}

std::vector<Ref<Object>> HumanRestorer::Restore(HumanController& part, const HumanData& data) {
    RestoreSkin(part, data);
    RestoreVitals(part, data);
    std::vector<Ref<Object>> pieces;
    for (const int id : std::span(data.clothesIds).first(std::min(data.clothesIds.size(), kMaxClothesOnAPart)))
        if (const Ref<Object> piece = PutOn(part, id)) pieces.push_back(piece);
    return pieces;
}

// A part whose picture cannot be used keeps the skin of its template. The game writes a skin at the size of the part's
// own picture, so one of another size comes from elsewhere, and is refused before it is decoded. One that is the
// template's picture itself shares the template's texture.
void HumanRestorer::RestoreSkin(HumanController& part, const HumanData& data) {
    SpritePtr& shown = part.Get<SpriteRenderer>()->sprite;
    const Bytes png = versionId_ == 0 ? data.texture : save_text::AsciiToBytes(data.textureOPT);
    const std::optional<glm::ivec2> size = PictureSize(png);
    if (!size || Vec2(*size) != shown->rect.Size()) {
        ++unusedSkins_;
        return;
    }
    const bool mayShare = ShowsWhole(*shown);
    const std::size_t hash = mayShare ? HashOf(png) : 0;
    if (mayShare && KnownTemplateSkins().contains(SkinKey(*shown->texture, hash))) return;

    const std::int64_t pixels = std::int64_t{size->x} * size->y;
    if (skinPixels_ + pixels > kMaxSkinPixelsOfALoad) {
        ++skinsOverCap_;
        return;
    }
    skinPixels_ += pixels;
    std::optional<Picture> picture = DecodePicture(png);
    if (!picture) {
        ++unusedSkins_;
        return;
    }
    if (mayShare && HasPixelsOf(*picture, *shown->texture)) {
        if (KnownTemplateSkins().size() >= kMostKnownSkins) KnownTemplateSkins().clear();
        KnownTemplateSkins().insert(SkinKey(*shown->texture, hash));
        return;
    }
    shown = MakeSprite(std::make_shared<Texture>(*picture), {.pixelsPerUnit = shown->pixelsPerUnit});
}

Ref<Object> HumanRestorer::PutOn(HumanController& part, int templateId) const {
    const Ref<Object> original = TemplateAt(templates_, templateId);
    if (!original) return {};

    if (original->Has<FirstAid>()) {
        Object& dressing = Clone(original, part.Owner().Position3());
        dressing.Get<Properties>()->objectId = templateId;
        dressing.Get<FirstAid>()->WearToObj(part.Owner(), false);
        if (!dressing.Get<FirstAid>()->weared) DestroyNow(dressing);
        return {};
    }

    if (!PieceFor(*original, part)) return {};
    Object& set = Clone(original);
    set.Get<SaveData>()->objectId = templateId;
    const Ref<Wear> piece = PieceFor(set, part);
    piece->WearToObj(part.Owner(), part.rootIndex);
    DestroyNow(set);
    return piece ? Ref<Object>(piece->Owner()) : nullptr;
}

} // namespace jovra
