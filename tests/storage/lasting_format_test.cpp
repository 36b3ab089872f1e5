// Players' files must load for good. When a test here fails, mend the game: the committed files only ever grow.

#include "content/catalogue.h"
#include "content/living/living.h"
#include "storage/workbench.h"

#include <sstream>

namespace jovra {
namespace {

using LastingFormat = Workbench;

/// The parts in their order and nesting, each with its joints.
std::string Anatomy(const Object& object) {
    std::string text;
    for (const Ref<Joint>& joint : object.GetAll<Joint>()) text += fmt::format(" {}", KindOf(joint));
    // A child with no Properties on it or below it is left out along with its whole branch. The
    // brackets keep the nesting, so moving a part to another parent changes the text even when the
    // order stays.
    for (Object& child : object.Children())
        if (child.GetBelow<Properties>()) text += fmt::format(" ({}{})", child.name, Anatomy(child));
    return text;
}

/// Of a live copy, which is what a save is taken of.
std::string Outline(const Ref<Object>& item) {
    // The copy is destroyed before returning, so that copies do not pile up while all the items
    // are gone through.
    Object& copy = Clone(item);
    std::string text = item->name + ":" + Anatomy(copy);
    if (const Ref<Mechanic> device = copy.GetBelow<Mechanic>(); device && !device->inputData.empty())
        text += fmt::format(" [{} parameters]", device->inputData.size());
    DestroyNow(copy);
    return text;
}

/// A line for everything that a save or a mod names by its place.
std::vector<std::string> Orders() {
    std::vector<std::string> lines;
    // The 1 is for the line of the living mod.
    lines.reserve(pages::InOrder.size() + GlobalSetting::physicMaterials.size() + 1 +
                  GlobalSetting::saveSystem->objectsIDs.size());
    // Each line carries its index. An entry put in the middle shifts the ones behind it and
    // changes their lines, while one added at the end leaves the older lines as they were.
    for (int index = 0; const std::string_view page : pages::InOrder)
        lines.push_back(fmt::format("page {} {}", index++, page));
    for (int index = 0; const PhysicsMaterialPtr& material : GlobalSetting::physicMaterials)
        lines.push_back(fmt::format("material {} {}", index++, material->name.front()));
    lines.push_back("living mod:" + Anatomy(Shared(BaseHuman)));
    // An empty slot still takes a number and gets the line "none", so the ids behind it stay
    // right.
    for (int id = 0; const Ref<Object>& item : GlobalSetting::saveSystem->objectsIDs) {
        lines.push_back(fmt::format("item {} {}", id++, item ? Outline(item) : "none"));
    }
    return lines;
}

TEST_F(LastingFormat, TheOrdersThatFilesCountOnOnlyGrow) {
    Enter();
    const std::vector<std::string> orders = Orders();
    std::vector<std::string> frozen;
    std::istringstream text(ReadText(Path(JOVRA_TEST_DATA) / "frozen_orders.txt").value());
    for (std::string line; std::getline(text, line);) frozen.push_back(line);
    // The first loop fails when a frozen line is lost or altered, the second when a new line has
    // not been added to the file. Comparing without regard to the order of lines is enough, since
    // the place is part of the text.
    for (const std::string& line : frozen) EXPECT_TRUE(Contains(orders, line)) << "no longer true: " << line;
    for (const std::string& line : orders) EXPECT_TRUE(Contains(frozen, line)) << "not yet in the file: " << line;
}

TEST_F(LastingFormat, TheKeysKeepTheirNamesAndOrder) {
    // One default entry in each of these lists makes the nested keys appear in the text. The
    // object above the part keeps its lists empty, which shows the other form.
    SaveObjectChild part;
    part.humanData = {{}};
    part.mechanicData = {{.floatParameters = {0.5f}}};
    part.hingeJoints = {{}};
    part.distJoints = {{}};
    part.constraints = {{}};
    part.collisionIgnores = {{}};
    const std::string xy = R"({"x":0.0,"y":0.0})";
    const std::string xyz = R"({"x":0.0,"y":0.0,"z":0.0})";
    // An object and its child begin with the same keys, so this piece is used for both; the child
    // ends with childName and childIndex in addition.
    const std::string start = R"({"objectId":0,"modedObjectId":"","localId":0,"parentId":-1,"position":)" + xyz +
                              R"(,"rotation":)" + xyz + R"(,"scale":)" + xyz +
                              R"(,"color":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"layer":0,"gravity":false,"freezed":false,)"
                              R"("notBreakable":false,"isHuman":false,)";
    // The whole text is compared, so a renamed key, a changed order or a zero written as 0 instead
    // of 0.0 fails here.
    EXPECT_EQ(ToJson(SaveObjectDataContainer{{{137, 80}, 1, {}}, {{{}, {part}}}}),
              R"({"icon":[137,80],"versionId":1,"iconSize":)" + xy + R"(,"saveObjectContainers":[{"saveObjects":)" +
                  start +
                  R"("humanData":[],"mechanicData":[],"brokenJoints":[],"hingeJoints":[],"distJoints":[],)"
                  R"("constraints":[],"collisionIgnores":[]},"saveObjectChildren":[)" +
                  start + R"("humanData":[{"texture":[],"textureOPT":"","textureSize":)" + xy +
                  R"(,"clothesIds":[],"integrity":0.0,"health":0.0,"blood":0.0,"infected":false,"isFireProof":false,)"
                  R"("immortal":false,"takenObjectId":0,"anId":0,"bloodColor":{"r":0.0,"g":0.0,"b":0.0,"a":0.0}}],)"
                  R"("mechanicData":[{"activationInput":0.0,"floatParameters":[0.5]}],"brokenJoints":[],)"
                  R"("hingeJoints":[{"index":0,"limits":)" +
                  xy + R"(,"useLimits":false}],"distJoints":[{"index":0,"dist":0.0}],)" +
                  R"("constraints":[{"constraintId":0,"startPoint":)" + xyz + R"(,"endPoint":)" + xyz +
                  R"(,"joint":{},"endObject":{},"distance":0.0,"startObjectId":0,"endObjectId":0}],)"
                  R"("collisionIgnores":[{"thisColliderIndex":0,"otherColliderIndex":0,"otherTransformIndex":[]}],)"
                  R"("childName":"","childIndex":[]}]}]})");
    // Each half of a byte becomes one character counted on from '0'. For 0x4E these are 4 and 14,
    // giving '4' and '>', since '>' lies 14 places after '0'. Ordinary hexadecimal letters would
    // not match.
    EXPECT_EQ(save_text::BytesToAscii(Bytes{0x4E, 0x89}), "4>89");
    // Two characters make a byte, so 61, 62 and 63 give a, b and c, and the single 6 at the end is
    // dropped.
    EXPECT_EQ(save_text::AsciiToBytes("6162636"), (Bytes{'a', 'b', 'c'}));
}

TEST_F(LastingFormat, TheCommittedSavesLoad) {
    Install("Mods");
    const Path buoy = data / "Mods/Buoy.jovmod"; // Its file has it off, and a mod that is off is not loaded.
    ASSERT_TRUE(WriteText(buoy, PatchJson(ReadText(buoy).value(), "isActivated", true).value()));
    Install("Saves");
    EnterPaused();
    // Counts the constraints held by the top objects themselves; those on parts below them are not
    // included.
    const auto links = [](const Objects& tops) {
        std::size_t count = 0;
        for (const Ref<Object>& top : tops)
            if (const Ref<Properties> properties = top->Get<Properties>()) count += properties->constraints.size();
        return count;
    };

    // The saves are placed 30 apart from x = 20 to x = 110, so that they stay clear of each other
    // while they settle.
    const Objects veteran = Load({20, 1.2f}, "Veteran");
    const Objects contraption = Load({50, 6}, "Contraption");
    const Objects mods = Load({80, 2}, "Mods");
    const Objects machines = Load({110, 5}, "Machines");
    Settle();
    ASSERT_EQ(veteran.size(), 2u);
    EXPECT_EQ(veteran[0]->GetAllBelow<Properties>().size(), 14u + 13 + 2);
    EXPECT_EQ(PartOf(veteran[0], "UpperBody").clothesIds, (std::vector{3, 6}));
    // The held object is the copy made by loading, as its name shows, so the id in the save was
    // turned back into a reference.
    EXPECT_EQ(PartOf(veteran[0], "LowerArmFront").takenObj->name, "Pistol(Clone)");
    EXPECT_EQ(veteran[0]->Get<AnimationController>()->animationIndex, AnimationController::kSit);
    ASSERT_EQ(contraption.size(), 12u);
    EXPECT_EQ(links(contraption), 19u);
    EXPECT_EQ(contraption[0]->GetAllBelow<RigidBodyData>().size(), 2u);
    ASSERT_EQ(mods.size(), 3u);
    EXPECT_EQ(links(mods), 2u);
    EXPECT_EQ(machines.size(), 19u);
    EXPECT_EQ(links(machines), 1u);
    // The log is checked after all four loads, so a child or a skin that was passed over in any of
    // them is noticed even where the counts agree.
    EXPECT_FALSE(WasLogged("Invalid child object"));
    EXPECT_FALSE(WasLogged("skins that do not fit"));
}

TEST_F(LastingFormat, TheFirstVersionHoldsItsSkinsAsBytes) {
    EnterPaused();
    Object& human = play->Spawn("Human", kHere);
    // The painted skin takes its size from the texture in use, so that it fits the part it is
    // meant for.
    const Vec2 size = human.Find("UpperBody")->Get<SpriteRenderer>()->sprite->texture->Size();
    // The three colour channels differ, so a mix-up of their order would show.
    constexpr Rgba8 kPainted{10, 20, 30, 255};
    Save({human});
    // A current save is rewritten as an old one: the version becomes 0 and the skin is put in as
    // the bytes of a PNG. The child at index 1 has to be UpperBody, the part that is looked at
    // after loading.
    SaveObjectDataContainer file = ReadRecord<SaveObjectDataContainer>(File()).value();
    file.versionId = 0;
    file.saveObjectContainers[0].saveObjectChildren[1].humanData[0].texture =
        EncodePng(Texture(static_cast<int>(size.x), static_cast<int>(size.y), kPainted));
    ASSERT_TRUE(WriteRecord(File(), file));
    // PNG loses nothing, so the texel must match the painted colour exactly.
    EXPECT_EQ(Load().at(0)->Find("UpperBody")->Get<SpriteRenderer>()->sprite->texture->GetTexel(2, 3), kPainted);
}

} // namespace
} // namespace jovra
