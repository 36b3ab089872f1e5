/*
 * Weighs a mod by the pixels that its pictures hold once decoded, so that it can be refused before
 * that work is done. The overload for a variant passes each record to the one for its shape, and
 * these add up the icon, pictures and glow masks. Registered mods are not measured again, as the
 * registry keeps each one's figure. The refusal compares a mod first with its own bound, then
 * together with what the others take.
 */
#include "mods/mod_memory.h"

#include "engine/io/picture.h"
#include "mods/mod_text.h"
#include "world/spawn/spawn_buttons_list.h"

#include <fmt/core.h>

#include <unordered_set>

namespace jovra {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

/// What a picture takes decoded. One that is no picture becomes the shared placeholder, which takes nothing more.
std::size_t PictureMemory(std::span<const std::uint8_t> png) {
    const std::optional<glm::ivec2> size = PictureSize(png);
    if (!size || size->x <= 0 || size->y <= 0) return 0;
    // Both sides are widened before they are multiplied, since the product of two `int` could
    // overflow.
    return static_cast<std::size_t>(size->x) * static_cast<std::size_t>(size->y) * kBytesPerPixel;
}

std::size_t PictureMemory(std::string_view text) {
    try {
        return PictureMemory(mod_text::AsciiToBytes(text));
    } catch (const CorruptMod&) {
        return 0; // Reading the mod fails on it anyway.
    }
}

/// A mask without rectangles is a single pixel.
std::size_t GlowMemory(const ModPartSettings& part, std::size_t pictureMemory) {
    if (!part.canGlow) return 0;
    return part.glowMap.empty() ? kBytesPerPixel : pictureMemory;
}

/// Rounded to the nearest MiB, or KiB below one MiB.
std::string Megabytes(std::size_t bytes) {
    // Half a unit is added before the shift, so 1536 bytes give (1536 + 512) >> 10 = 2 KiB.
    if (bytes < (1u << 20)) return fmt::format("{} KiB", (bytes + (1u << 9)) >> 10);
    return fmt::format("{} MiB", (bytes + (1u << 19)) >> 20);
}

} // namespace

std::size_t ModMemory(const ModObjectN& record) {
    std::size_t memory = PictureMemory(record.icon);
    std::unordered_set<std::string_view> counted;
    EachPicture(record, [&](std::string_view text, const ModPart* owner) {
        const std::size_t bytes = PictureMemory(text);
        // The size is needed even for a picture already counted, since another part that shows it
        // adds a glow mask of its own.
        if (counted.insert(text).second) memory += bytes;
        if (owner) memory += GlowMemory(*owner, bytes);
    });
    return memory;
}

std::size_t ModMemory(const ModObject& record) {
    const std::size_t picture = PictureMemory(record.mainTexture);
    return PictureMemory(record.icon) + picture + GlowMemory(record, picture);
}

std::size_t ModMemory(const ModRecord& record) {
    return std::visit([](const auto& shape) { return ModMemory(shape); }, record);
}

std::size_t LoadedModsMemory(const std::string& except) {
    std::size_t memory = 0;
    for (const ModedObject& mod : SpawnButtonsList::modedObjects)
        if (mod.name != except) memory += mod.memory;
    return memory;
}

std::string MemoryRefusal(std::size_t memory, std::size_t taken) {
    if (memory > kMostMemoryOfAMod)
        return fmt::format("Too large: {}, and one mod may take {}", Megabytes(memory), Megabytes(kMostMemoryOfAMod));
    // A sum of exactly 512 MiB passes. With 450 MiB taken, a mod of 100 MiB is told that 62 MiB
    // are left. The `min` keeps that difference from wrapping when more than the bound is taken.
    if (taken + memory > kMostMemoryOfMods)
        return fmt::format("Too large: {}, and the other mods leave {} of the {} that all may take", Megabytes(memory),
                           Megabytes(kMostMemoryOfMods - std::min(taken, kMostMemoryOfMods)),
                           Megabytes(kMostMemoryOfMods));
    return {};
}

} // namespace jovra
