/*
 * Turns the records of mod files into sprites, properties and colliders on a copy of a base
 * object. Pictures go through a cache that can be filled ahead or on demand, and that keeps a
 * failed decode as a text, to be thrown when the picture is asked for. Applying a record pairs its
 * parts with the object's `Properties` by position, and sets the sprite, the properties and the
 * colliders of each in turn. A living mod then gets its head's settings and the three layers of
 * each body part. A throw midway undoes nothing, so the caller has to deal with a half-shaped
 * object.
 */
#include "mods/mod_reader.h"

#include "engine/core/world.h"
#include "engine/io/picture.h"
#include "engine/render/sprite_renderer.h"
#include "living/head.h"
#include "living/pixel.h"
#include "mods/moded_object_data.h"
#include "shell/global_setting.h"
#include "shell/names.h"
#include "world/objects/properties.h"

#include <unordered_map>

namespace jovra {
namespace {

constexpr float kIconPixelsPerUnit = 100;
/// A picture coarser than a pixel a unit would dwarf the colliders that its object is held by.
constexpr float kLeastPixelsPerUnit = 1;
/// Wounds are painted in whole pixels per unit, which must fit an `int` with room to spare.
constexpr float kMaxLivingPixelsPerUnit = 1e6f;

TexturePtr TextureOrPlaceholder(const Bytes& png) {
    const TexturePtr texture = DecodeTexture(png, kMaxPictureSide);
    return texture ? texture : PlaceholderTexture();
}

void CheckScale(float pixelsPerUnit) {
    // NaN needs the test for finiteness, as it compares false with any bound.
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit < kLeastPixelsPerUnit)
        throw CorruptMod("A picture has no usable scale");
}

TexturePtr ReadTexture(const Bytes& png) {
    const std::optional<glm::ivec2> size = PictureSize(png);
    // Measured ahead of decoding, so that too large a picture is refused by name, while data that
    // does not decode still ends as the placeholder.
    if (size && std::max(size->x, size->y) > kMaxPictureSide) throw CorruptMod("A picture is too large");
    return TextureOrPlaceholder(png);
}

SpritePtr ReadSprite(const Bytes& png, float pixelsPerUnit) {
    CheckScale(pixelsPerUnit);
    return MakeSprite(ReadTexture(png), {.pixelsPerUnit = pixelsPerUnit});
}

void PlaceGrabPoint(const ModPartSettings& part, Properties& properties) {
    Object& object = properties.Owner();
    properties.canBeTaken = part.canBeTaken;
    // The grab point may be the object itself, which must survive. Any other is destroyed first,
    // or applying a mod again to the same object would leave the earlier clone beneath it.
    if (properties.grabTransform != object) DestroyNow(properties.grabTransform);
    if (!part.canBeTaken) return;
    properties.grabTransform = Clone(GlobalSetting::grabTransform, object);
    properties.grabTransform->SetLocalPosition(part.grabPosition);
}

void ApplyHead(const ModHumanData& human, Head& head) {
    head.color = head.originalColor = human.bloodColor;
    Pixel& face = *head.Get<Pixel>();
    face.targetColor = human.eyeLid;
    face.canBlink = human.canBlink;
    face.targetPixels = human.eyePos;
}

void ApplyLayers(const ModObjectN& record, std::size_t index, Pixel& pixel, ModPictures& pictures) {
    const float pixelsPerUnit = record.parts[index].pixelsPerUnit;
    // The upper bound keeps the cast to `int` below in range. NaN would slip through both
    // comparisons, but `Apply` has read every part's main picture by now, and that refuses a scale
    // that is not finite.
    if (pixelsPerUnit < kLeastPixelsPerUnit || pixelsPerUnit > kMaxLivingPixelsPerUnit)
        throw CorruptMod("A body part has no usable scale");
    const auto layer = [&](const std::string& text) { return pictures.Read(text, pixelsPerUnit); };
    // The fraction is dropped here only: at 2.5 the sprites keep 2.5 and this becomes 2.
    pixel.pixelsPerUnit = static_cast<int>(pixelsPerUnit);
    pixel.firstSprite = layer(record.parts[index].mainTexture);
    pixel.secondSprite = layer(record.modHuman[0].secondTextures[index]);
    pixel.thirdSprite = layer(record.modHuman[0].thirdTextures[index]);
}

void ApplyLiving(const ModObjectN& record, Object& object, ModPictures& pictures) {
    const Ref<Head> head = object.GetBelow<Head>();
    if (!head || record.modHuman.empty()) throw CorruptMod("A living mod has no head");
    const ModHumanData& human = record.modHuman[0];
    ApplyHead(human, *head);

    const std::vector<Ref<Pixel>> pixels = object.GetAllBelow<Pixel>();
    // One index runs through the body parts, the record's parts and both lists of textures, so the
    // shortest list must reach the last body part. Entries beyond that are ignored.
    if (pixels.size() > std::min({record.parts.size(), human.secondTextures.size(), human.thirdTextures.size()}))
        throw CorruptMod("A living mod lacks body parts");
    for (std::size_t i = 0; i < pixels.size(); ++i) ApplyLayers(record, i, *pixels[i], pictures);
}

} // namespace

ModPictures::Decoded ModPictures::Decode(const std::function<Bytes()>& png) {
    try {
        return {ReadTexture(png()), {}};
    } catch (const CorruptMod& fault) {
        // Kept rather than thrown, so that one bad picture does not end `DecodeAll`. `Sprite`
        // throws it when the picture is wanted.
        return {nullptr, fault.what()};
    }
}

SpritePtr ModPictures::Sprite(const Decoded& decoded, float pixelsPerUnit) {
    CheckScale(pixelsPerUnit);
    if (!decoded.texture) throw CorruptMod(decoded.fault);
    return MakeSprite(decoded.texture, {.pixelsPerUnit = pixelsPerUnit});
}

void ModPictures::DecodeAll(const ModObjectN& record, const std::stop_token& stop) {
    if (!icon_) icon_ = Decode([&] { return record.icon; });
    EachPicture(record, [&](const std::string& text, const ModPart*) {
        // This skips a single picture, but a stop once requested stays so, and the remaining ones
        // are skipped in the same way.
        if (stop.stop_requested()) return;
        auto known = decoded_.find(text);
        // Parts with equal texts share one decoded texture, whatever their scales, because the
        // scale belongs to the sprite made from it.
        if (known == decoded_.end())
            known = decoded_.emplace(text, Decode([&] { return mod_text::AsciiToBytes(text); })).first;
        placed_.try_emplace(text.data(), text.size(), known->second);
    });
    for (const ModPart& part : record.parts)
        if (!stop.stop_requested()) colliders.ParseAll(part.collidersJson);
}

SpritePtr ModPictures::Read(std::string_view text, float pixelsPerUnit) {
    // Finds a text by its address, without touching its characters. It works only for the very
    // strings that `DecodeAll` walked; an equal copy elsewhere falls through to the search by
    // content.
    if (const auto placed = placed_.find(text.data()); placed != placed_.end() && placed->second.first == text.size())
        return Sprite(placed->second.second, pixelsPerUnit);
    auto known = decoded_.find(text);
    // The new key is a view of the caller's text, which must therefore stay in place as long as
    // this cache is used.
    if (known == decoded_.end())
        known = decoded_.emplace(text, Decode([&] { return mod_text::AsciiToBytes(text); })).first;
    return Sprite(known->second, pixelsPerUnit);
}

SpritePtr ModPictures::ReadIcon(const ModHeader& header) {
    // Once an icon is held the header is not looked at, so one `ModPictures` must not serve two
    // mods.
    if (!icon_) icon_ = Decode([&] { return header.icon; });
    return Sprite(*icon_, kIconPixelsPerUnit);
}

SpritePtr ModIcon(const ModHeader& header) {
    return MakeSprite(TextureOrPlaceholder(header.icon), {.pixelsPerUnit = kIconPixelsPerUnit});
}

void ModReader::Apply(const ModObjectN& record, Object& object) const {
    ModPictures pictures;
    Apply(record, object, pictures);
}

void ModReader::Apply(const ModObjectN& record, Object& object, ModPictures& pictures) const {
    const bool living = record.modType == kLivingMod;
    const std::vector<Ref<Properties>> targets = object.GetAllBelow<Properties>();
    // Fewer parts than targets are accepted, and the targets left over keep what the base object
    // gave them.
    if (record.parts.size() > targets.size()) throw CorruptMod("A mod has too many parts");
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        const ModPart& part = record.parts[i];
        Object& target = targets[i]->Owner();
        // The sprite comes first, because `ApplyProperties` sizes the glow mask by the texture
        // that it finds on the renderer.
        target.Get<SpriteRenderer>()->sprite = pictures.Read(part.mainTexture, part.pixelsPerUnit);
        ApplyProperties(part, target, living);
        ReplaceColliders(target, part.collidersJson, materials, pictures.colliders);
    }
    if (living) ApplyLiving(record, object, pictures);
}

void ModReader::Apply(const ModObject& record, Object& object) const {
    ApplyTexture(record, record.mainTexture, object);
    ApplyProperties(record, object);
    ApplyColliders(record, object);
}

SpritePtr ModReader::ReadIcon(const ModHeader& header) {
    // Unlike `ModIcon`, this throws at an icon that is too large instead of showing the
    // placeholder.
    return ReadSprite(header.icon, kIconPixelsPerUnit);
}

void ModReader::ApplyId(const ModHeader& header, const std::string& fileName, Object& object) {
    object.GetOrAdd<ModedObjectData>().id = ModId(header, fileName);
}

void ModReader::ApplyTexture(const ModPartSettings& part, const Bytes& png, Object& object) {
    object.Get<SpriteRenderer>()->sprite = ReadSprite(png, part.pixelsPerUnit);
}

void ModReader::ApplyProperties(const ModPartSettings& part, Object& object, bool living) const {
    Properties& properties = *object.Get<Properties>();
    PlaceGrabPoint(part, properties);
    properties.canGlow = part.canGlow;
    if (part.canGlow) {
        const Texture& picture = *object.Get<SpriteRenderer>()->sprite->texture;
        properties.meltMap = mod_text::ArrayToMap(part.glowMap, picture, glowPaint);
        // Without a material there is nothing to hand the mask to yet, and it stays in `meltMap`.
        if (properties.thisMaterial) properties.SetGlowMap();
    }
    properties.canBurn = part.canBurn;
    const int floatLayer = living ? layers::FloatingLiving : layers::Floating;
    // A part that cannot float goes to the default layer, living or not.
    object.SetLayer(part.canFloat ? floatLayer : layers::Default);
}

void ModReader::ApplyColliders(const ModPartSettings& part, Object& object) const {
    ReplaceColliders(object, part.collidersJson, materials);
}

} // namespace jovra
