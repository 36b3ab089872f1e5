/*
 * Stores material values by key in two lists, one of vectors and one of textures. Floats and
 * colours are kept in the vector list, so one key names the same four numbers however it is read.
 * The factories build on one another and change only what differs.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace jovra {
namespace {

// A linear search that returns null for an unknown key. The pointer is good only until the list
// next grows.
template <class Entries>
auto* Find(Entries& entries, MaterialKey key) {
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    return entry == entries.end() ? nullptr : &entry->second;
}

template <class Entries, class Value>
void Store(Entries& entries, MaterialKey key, Value value) {
    // Overwriting a known key keeps each key in the list once.
    if (Value* known = Find(entries, key))
        *known = std::move(value);
    else
        entries.emplace_back(key, std::move(value));
}

} // namespace

Vec4 Material::GetVector(MaterialKey key) const {
    const Vec4* value = Find(values_, key);
    return value ? *value : Vec4(0);
}

// A float of 0.5 read as a colour has alpha 0, since SetFloat zeroes the other components; white
// stands only for a key that was never set.
Color Material::GetColor(MaterialKey key) const {
    const Vec4* value = Find(values_, key);
    return value ? Color{value->x, value->y, value->z, value->w} : kWhite;
}

const TexturePtr& Material::GetTexture(MaterialKey key) const {
    // Static, because the method returns a reference that must outlive the call.
    static const TexturePtr kNone;
    const TexturePtr* value = Find(textures_, key);
    return value ? *value : kNone;
}

void Material::SetVector(MaterialKey key, Vec4 value) {
    Store(values_, key, value);
}

void Material::SetTexture(MaterialKey key, TexturePtr value) {
    Store(textures_, key, std::move(value));
}

MaterialPtr MakeMaterial(Look look) {
    auto material = std::make_shared<Material>();
    material->look = look;
    return material;
}

MaterialPtr MakeUnlitMaterial(float bloom) {
    MaterialPtr material = MakeMaterial();
    material->lit = false;
    material->bloom = bloom;
    return material;
}

MaterialPtr MakeAdditiveMaterial(Look look) {
    MaterialPtr material = MakeUnlitMaterial(1);
    material->look = look;
    material->blend = Blend::Additive;
    return material;
}

MaterialPtr CopyMaterial(const MaterialPtr& material) {
    // Both lists are copied, but the textures they point to stay shared.
    return material ? std::make_shared<Material>(*material) : MakeMaterial();
}

} // namespace jovra
