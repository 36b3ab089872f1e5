/*
 * Makes two mods in the editor as a player would, saves them, walks out into a scene and spawns
 * them there. One is a raft with four colliders, a heat mask and a grip; the other is a living
 * figure with its own skin, flesh, bone, eyelids and blood. The choices made in the editor are
 * checked against the behaviour of the spawned objects, so an error in editing, storing or loading
 * shows up here. Positions in the editor are worked out from sizes set earlier, so the order of
 * the steps matters.
 */
#include "content/living/anatomy.h"
#include "content/workshop/stuff.h"
#include "engine/render/material.h"
#include "living/head.h"
#include "living/pixel.h"
#include "studio.h"
#include "world/objects/particle_color_set.h"
#include "world/spawn/spawn_buttons_list.h"

namespace jovra {
namespace {

class Making : public Studio {
protected:
    void TypeShape(int row, std::initializer_list<std::pair<const char*, const char*>> numbers) {
        for (const auto& [field, text] : numbers) Enter(InRow(row, field), text);
    }
    // The row must be the one that the new collider gets, which is the number of colliders there
    // were before.
    void AddRow(int row, const char* shape, const char* material) {
        Tap("Add collider");
        ChooseInRow(row, "Shape", shape);
        ChooseInRow(row, "Material", material);
    }

    /// A box at the left, a circle at the right, a capsule on top and a notched polygon below.
    void DrawColliders() {
        Tap("Colliders");
        ChooseInRow(0, "Material", "Wood");
        TypeShape(0, {{"Width", "0.1"}, {"Height", "0.1"}, {"X", "-0.3"}});
        // Drags the top right corner, at (-0.3 + 0.05, 0.05). The box grows to 0.15 each way and
        // covers x from -0.35 to -0.2 and y from -0.05 to 0.1.
        Drag(Vec2(-0.25f, 0.05f), Vec2(-0.2f, 0.1f));
        AddRow(1, "Circle", "Rubber");
        TypeShape(1, {{"Radius", "0.05"}, {"X", "0.3"}});
        // Pulls the left edge from 0.25 to 0.15 while the right one stays at 0.35, so the radius
        // becomes 0.1 and the centre x = 0.25.
        Drag(Vec2(0.25f, 0), Vec2(0.15f, 0));
        AddRow(2, "Capsule", "Paper");
        TypeShape(2, {{"Width", "0.2"}, {"Height", "0.08"}, {"Y", "0.15"}});
        // Pulls the right end from 0.1 to 0.15, so the capsule reaches from -0.1 to 0.15.
        Drag(Vec2(0.1f, 0.15f), Vec2(0.15f, 0.15f));

        AddRow(3, "Polygon", "Wood");
        // Locking the other shapes hides their handles, so that the drags below can catch only the
        // polygon's.
        for (const int row : {0, 1, 2}) Tap(InRow(row, "Lock"));
        // The polygon starts round the picture, with corners at x = ±0.4 and y = ±0.2. Its top is
        // brought down to -0.05, below the other shapes.
        Drag(Vec2(-0.4f, 0.2f), Vec2(-0.4f, -0.05f));
        Drag(Vec2(0.4f, 0.2f), Vec2(0.4f, -0.05f));
        Tap("Add point");
        Tap(Vec2(0, -0.3f));
        Wait(0.4f);
        // The tap below the picture put a point in the middle of the bottom edge. It is known by
        // its x near 0, as its index is not fixed here, and raising it from -0.2 to -0.1 cuts the
        // notch.
        for (const Object& point : InRow(3, "Points").Children())
            if (std::abs(std::stof(point.Find("X")->Get<ui::TextField>()->Text())) < 0.01f)
                Enter(point.Find("Y"), "-0.1");
    }

    static Ref<HumanController> PartOf(Object& human, int index) {
        return human.GetAllBelow<HumanController>().at(static_cast<std::size_t>(index));
    }
};

TEST_F(Making, AnObjectCollidesFloatsGlowsAndIsHeldAsItWasSet) {
    ASSERT_TRUE(CopyFile(JOVRA_TEST_DATA "/Pictures/sunset.jpg", Folders().pictures / "sunset.jpg"));
    Texture mask(64, 32);
    // A single marked texel, looked up again at the end to show that the mask keeps its place
    // through saving and loading.
    mask.SetTexel(5, 7, kRed);
    PutInGallery("mask.png", mask);

    WalkIn();
    Choose("Block");
    TapAll({"Choose a picture", "sunset.jpg"});
    Enter("Pixels per metre", "1e-30");
    EXPECT_GE(Shown().pixelsPerUnit, 1) << "the loader refuses a coarser picture";
    // This has to come before DrawColliders, whose coordinates rely on a picture of 0.8 by 0.4: 64
    // / 80 = 0.8.
    Enter("Pixels per metre", "80");
    DrawColliders();
    TapAll({"Physics", "Floats in water", "Glows when hot", "Choose a mask", "mask.png"});
    TapAll({"Grip", "Humans can hold it"});
    Drag(Vec2(0, 0), Vec2(-0.3f, 0.1f));
    // Typing replaces the dragged height and leaves x, so the grip ends at (-0.3, 0.05), the point
    // compared with the hand later on.
    Enter("Y", "0.05");
    TapAll({"Info", "Pages", "Melee", "Categories", "Custom"});
    // The slash and the outer spaces are dropped, so the file and the button are called Raft1.
    Enter("Name", " Raft/1 ");
    Enter("Custom category", "BOATS");
    Tap("Save");
    ASSERT_EQ(Toast(), "Saved");
    EXPECT_EQ(Stored("Raft1").iconWidth, 64) << "the picture has become the icon";
    EXPECT_EQ(Stored("Raft1").parts.at(0).glowMap, std::vector<std::string>{"05070508"});

    WalkOutTo("Water");
    Tap("Melee");
    EXPECT_TRUE(Shows("Raft1"));
    EXPECT_EQ(SpawnButtonsList::spawnButtonList.at(2).category.back().name, "boats");
    Object& raft = Spawn("Raft1", {50, 8.5f});
    EXPECT_TRUE(Near(raft.Get<SpriteRenderer>()->sprite->Size(), {0.8f, 0.4f}));

    const auto stuffAt = [&](Vec2 local) -> std::optional<Stuff> {
        for (const Ref<Collider>& collider : raft.GetAll<Collider>())
            if (collider->Contains(raft.PointToWorld(local))) return StuffOf(collider->GetMaterial());
        return {};
    };
    // These points test the drags as well: y = 0.08 was above the box before its corner was pulled
    // out to 0.1, and the next two were outside the circle and the capsule.
    EXPECT_EQ(stuffAt({-0.22f, 0.08f}), Stuff::Wood);
    EXPECT_EQ(stuffAt({0.17f, 0}), Stuff::Rubber);
    EXPECT_EQ(stuffAt({0.13f, 0.15f}), Stuff::Paper);
    EXPECT_EQ(stuffAt({0.3f, -0.14f}), Stuff::Wood);
    // The first gap is the notch: at x = 0 the polygon's lower edge is at -0.1, so -0.17 is
    // outside. At x = 0.3 that edge is at -0.175, so -0.14 above was inside.
    for (const Vec2& gap : {Vec2(0, -0.17f), Vec2(0, 0.03f), Vec2(0.35f, 0.17f)}) EXPECT_FALSE(stuffAt(gap));

    Object& loose = Spawn("Raft1", {13.5f, 10.3f});
    Object& human = Spawn("Human", {12, 11});
    Wait(0.5f);
    HumanController& hand = *PartOf(human, anatomy::kLowerArmFront);
    // The message makes the hand take hold; the 2.5 seconds after it let the raft come to the
    // hand, and also let the other raft rise from y = 8.5.
    hand.Owner().Send(messages::Active);
    Wait(2.5f);
    EXPECT_LT(Distance(loose.PointToWorld({-0.3f, 0.05f}), hand.grabTransform->Position()), 0.04f);
    EXPECT_GT(raft.Position().y, 9) << "it has risen to the surface";

    Properties& properties = *loose.Get<Properties>();
    // Set directly instead of heating the raft; two frames are enough for the material to follow.
    properties.temperature = 1500;
    Frames(2);
    EXPECT_GT(properties.thisMaterial->GetFloat(material_keys::kIntensivity), 0.5f);
    EXPECT_EQ(properties.thisMaterial->GetTexture(material_keys::kMeltMap)->GetTexel(5, 7).a, 255);
}

TEST_F(Making, ALivingModStandsBlinksAndBleedsAsItWasSet) {
    constexpr Rgba8 kFlesh{0, 90, 0, 255}, kBone{9, 9, 9, 255}, kLid{0, 0, 255, 255}, kBlood{0, 255, 0, 255};
    PutInGallery("skin.png", Texture(18, 22, kRed));
    PutInGallery("flesh.png", Texture(18, 22, kFlesh));
    PutInGallery("bone.png", Texture(18, 22, kBone));

    WalkIn();
    Choose("Human");
    TapAll({"Skin", "skin.png"});
    Tap(ModEditor::selectedObjectRoot->Find("UpperBody"));
    TapAll({"Flesh", "flesh.png", "Bone", "bone.png", "Face"});
    PickColor("Eyelid colour", "0000FF");
    PickColor("Blood colour", "00FF00");
    Choose("Pick eye pixels");
    // Taps the middle of texel (3, 5). The picture is 18 by 22 and centred, at 50 pixels per unit:
    // (3.5 - 9) / 50 = -0.11 and (5.5 - 11) / 50 = -0.11.
    Tap(Edited().PointToWorld(Vec2(3.5f - 9, 5.5f - 11) / 50.f));
    TapAll({"Done", "Info"});
    Enter("Name", "Imp");
    Tap("Save");
    ASSERT_EQ(Toast(), "Saved");

    WalkOutTo("Default");
    Object& imp = Spawn("Imp", {20, 1});
    Wait(2);
    const Pixel& face = *PartOf(imp, anatomy::kHead)->Get<Pixel>();
    EXPECT_GT(face.Owner().Position().y, 1.55f);
    // The moment of a blink is not known, so the eye is watched for up to 30 seconds. The next
    // texel, which was not picked, must show skin during that same blink.
    EXPECT_TRUE(WaitUntil([&] { return face.texture->GetTexel(3, 5) == kLid; }, 30));
    EXPECT_EQ(face.texture->GetTexel(4, 5), kRed);
    EXPECT_TRUE(WaitUntil([&] { return face.texture->GetTexel(3, 5) == kRed; }, 1));

    HumanController& chest = *PartOf(imp, anatomy::kUpperBody);
    // Flesh and bone were chosen with the upper body selected, so they are looked for on the
    // chest.
    EXPECT_EQ(chest.Get<Pixel>()->secondTexture2D->GetTexel(0, 0), kFlesh);
    EXPECT_EQ(chest.Get<Pixel>()->thirdTexture2D->GetTexel(0, 0), kBone);
    chest.Hit(chest.Owner().Position(), 10, 0);
    // The hit opens the first wound, and its particles must have the colour typed as 00FF00.
    EXPECT_EQ(ToBytes(chest.woundsGameObjects.at(0)->Get<ParticleColorSet>()->color), kBlood);
}

} // namespace
} // namespace jovra
