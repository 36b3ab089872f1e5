/*
 * These tests check how much texture memory loaded mods take and what happens when one would pass
 * the bound. They write generated mods to the data folder, launch the game, and compare the
 * loader's own figures with a count made by walking each template's textures. The mod list's cards
 * are then switched on and off, to see that room is freed and taken again and that a mod arrives
 * when a map opens. The last test needs no game and calls the refusal rule directly.
 */
#include "engine/io/picture.h"
#include "engine/ui/label.h"
#include "living/pixel.h"
#include "loading_bench.h"
#include "mods/editor/installed_mods.h"
#include "mods/mod_loader.h"
#include "mods/mod_memory.h"
#include "playtest/large_mods.h"
#include "world/spawn/spawn_buttons_list.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace jovra {
namespace {

constexpr std::size_t kMiB = 1 << 20;

class ModMemoryBound : public LoadingBench {
protected:
    void WriteLarge(int count, int side, bool glowing = false) {
        WriteLargeLivingMods(Path(JOVRA_TEST_DATA) / "Mods/Robot.jovmod", data / "Mods", count, side, glowing);
    }

    // The name must be that of a loaded mod, since the result of the search is dereferenced
    // unchecked. Callers assert the number of mods first.
    static const ModedObject& Registered(const std::string& name) {
        return *std::ranges::find(Mods(), name, &ModedObject::name);
    }

    /// The bytes of every texture that the template holds, each counted once.
    static std::size_t HeldMemory(const ModedObject& mod) {
        // Keyed by address, not by content: two textures with equal texels count twice, so a
        // picture that was decoded again instead of shared shows up in the sum.
        std::unordered_set<const Texture*> seen;
        std::size_t bytes = 0;
        const auto hold = [&](const TexturePtr& texture) {
            // A null texture adds nothing, and insert's second is true only the first time a
            // texture is met.
            if (texture && seen.insert(texture.get()).second) bytes += texture->Texels().size_bytes();
        };
        hold(mod.icon->texture);
        for (const Ref<SpriteRenderer>& renderer : mod.Object->GetAllBelow<SpriteRenderer>(Search::All))
            hold(renderer->sprite->texture);
        for (const Ref<Pixel>& layers : mod.Object->GetAllBelow<Pixel>(Search::All))
            for (const SpritePtr& layer : {layers->firstSprite, layers->secondSprite, layers->thirdSprite})
                hold(layer->texture);
        for (const Ref<Properties>& part : mod.Object->GetAllBelow<Properties>(Search::All)) hold(part->meltMap);
        return bytes;
    }
};

TEST_F(ModMemoryBound, EachPictureIsHeldOnceAndTheBoundCountsWhatIsHeld) {
    constexpr int kSide = 64;
    // 64 x 64 texels of 4 bytes make 16384 bytes.
    constexpr std::size_t kPicture = kSide * kSide * 4;
    WriteLarge(1, kSide);
    // The second mod starts as a copy of the first, but every part and every layer names the same
    // picture, so that one texture should serve them all.
    ModObjectN same = ReadRecord<ModObjectN>(data / "Mods/Large0.jovmod").value();
    for (ModPart& part : same.parts) part.mainTexture = same.parts[0].mainTexture;
    for (std::string& layer : same.modHuman[0].secondTextures) layer = same.parts[0].mainTexture;
    for (std::string& layer : same.modHuman[0].thirdTextures) layer = same.parts[0].mainTexture;
    same.parts[1].canGlow = true; // With no rectangles: it glows nowhere.
    // An id of its own keeps it from being refused as a second copy of Large0.
    same.uniqueId = "Same1";
    ASSERT_TRUE(WriteRecord(data / "Mods/Same.jovmod", same));
    Launch();
    FinishLoading(60);
    ASSERT_EQ(Mods().size(), 2u);

    const ModedObject& large = Registered("Large0");
    // Measured once and used for both mods, as Same keeps the icon of the record it was copied
    // from.
    const std::size_t icon = large.icon->texture->Texels().size_bytes();
    EXPECT_EQ(HeldMemory(large), 14 * 3 * kPicture + icon) << "a part's picture is also its first layer";
    EXPECT_EQ(large.memory, HeldMemory(large));
    const ModedObject& alike = Registered("Same");
    // One shared picture for all parts and layers, plus 4 bytes for the part that may glow but has
    // nowhere to: its map shrinks to a single texel instead of a full picture.
    EXPECT_EQ(HeldMemory(alike), kPicture + 4 + icon);
    EXPECT_EQ(alike.memory, HeldMemory(alike));

    const std::vector<Ref<Pixel>> models = large.Object->GetAllBelow<Pixel>(Search::All);
    // Taken before anything is spawned, so that painting on the template's texture would show
    // later as a changed revision.
    const std::uint64_t unpainted = models[1]->firstSprite->texture->Revision();
    play->Scene(scenes::Sandbox, "Default");
    const std::vector<Ref<Pixel>> parts = play->Spawn("Large0", {20, 1}).GetAllBelow<Pixel>();
    ASSERT_EQ(parts.size(), models.size());
    ASSERT_TRUE(parts[0]->canBlink);
    // A face that blinks takes its own copy as it starts, so that its blinking allocates nothing at rest.
    EXPECT_NE(parts[0]->texture, models[0]->firstSprite->texture);
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->texture, models[i]->firstSprite->texture) << "part " << i << " is unhurt and shares it";

    // Any part but the first will do, because the first already has its own copy before it is
    // hurt.
    Pixel& limb = *parts[1];
    limb.Hit(limb.Owner().Position(), 2, kSide, 0);
    EXPECT_NE(limb.texture, models[1]->firstSprite->texture);
    // The renderer must change over together with the part, or the wound would be painted on a
    // texture that nobody sees.
    EXPECT_EQ(limb.Get<SpriteRenderer>()->sprite->texture, limb.texture);
    EXPECT_EQ(models[1]->firstSprite->texture->Revision(), unpainted) << "a wound is painted on the part's own copy";
    // Only the part that was hit stops sharing. Its neighbour still uses the template's texture.
    EXPECT_EQ(parts[2]->texture, models[2]->firstSprite->texture);
}

TEST_F(ModMemoryBound, AModBeyondTheBoundIsNamedWithTheReasonAndItsFileIsKept) {
    // Each mod takes 14 x 3 pictures of 4 MiB, which is 168 MiB. Three make 504 MiB and fit in
    // 512, a fourth does not.
    WriteLarge(4, kMaxPictureSide);
    std::vector<std::string> before;
    // The whole text of each file is kept, to show at the end that neither the refusal nor the two
    // switches left a trace.
    for (const Path& file : ListFiles(data / "Mods")) before.push_back(ReadText(file).value());
    Launch();
    FinishLoading(60);

    ASSERT_EQ(Mods().size(), 3u);
    EXPECT_LE(LoadedModsMemory(), kMostMemoryOfMods);
    // With four files and three mods loaded, exactly one file has no mod of its name.
    std::string refused;
    for (const Path& file : ListFiles(data / "Mods"))
        if (std::ranges::count(Mods(), ModName(file.filename()), &ModedObject::name) == 0) refused = file.filename();
    // 512 less 3 x 168 leaves the 8 MiB named here.
    const std::string reason = "Too large: 168 MiB, and the other mods leave 8 MiB of the 512 MiB that all may take";
    std::vector<std::string> shown;
    for (const Ref<LogMessage>& message : FindAll<LogMessage>()) shown.push_back(message->Get<ui::Label>()->text);
    EXPECT_THAT(shown, testing::ElementsAre(refused + " is not loaded: " + reason));

    // Its switch works: switching another off makes room for it at once.
    play->Tap("Mods");
    play->Wait(0.5f); // The window slides in.
    const auto card = [](const std::string& fileName) {
        for (const Ref<ModButtonLinks>& each : FindAll<ModButtonLinks>())
            if (each->fileName == fileName) return each;
        return Ref<ModButtonLinks>();
    };
    for (const Ref<ModButtonLinks>& entry : FindAll<ModButtonLinks>()) {
        // The refused mod is still switched on in its file, and its switch stays usable. Only the
        // note tells it apart from the others.
        EXPECT_EQ(entry->refusal->text, entry->fileName == refused ? reason : "") << entry->fileName;
        EXPECT_TRUE(entry->toggle->IsOn() && entry->toggle->interactable) << entry->fileName;
    }
    // The steps below switch Large0 off to make room, so they hold only if Large0 is not itself
    // the refused one.
    ASSERT_EQ(refused, "Large3.jovmod") << "the loader goes through them in the list's order";
    const Ref<ModButtonLinks> other = card("Large0.jovmod");
    other->toggle->SetOn(false);
    // Without Large0 the others take 336 MiB and leave 176, enough for 168. The note changes
    // before a single frame has run.
    EXPECT_EQ(card(refused)->refusal->text, "Loads when you next open a map");
    EXPECT_FALSE(other->toggle->interactable) << "while it is saved";
    // The file is written beside the frames, so it is read only once the switch is usable again.
    play->Frames(3);
    EXPECT_TRUE(other->toggle->interactable);
    EXPECT_FALSE(ReadRecord<ModHeader>(data / "Mods/Large0.jovmod")->isActivated);
    // Switched on again, it comes before the refused one, which has no room again.
    other->toggle->SetOn(true);
    EXPECT_EQ(other->refusal->text, "Loads when you next open a map");
    EXPECT_EQ(card(refused)->refusal->text, reason);
    play->Frames(3);
    EXPECT_TRUE(ReadRecord<ModHeader>(data / "Mods/Large0.jovmod")->isActivated);

    play->Scene(scenes::Sandbox, "Default");
    FinishLoading(60);
    // Large0 has taken its old place again, and Large3 is still the one left out.
    EXPECT_EQ(Mods().size(), 3u);
    Object& human = play->Spawn(Mods()[0].name, {20, 1});
    play->Wait(1);
    // It was spawned at a height of 1, so its first child is still above that after a second of
    // physics.
    EXPECT_GT(human.Child(0)->Position().y, 1);
    std::vector<std::string> after;
    for (const Path& file : ListFiles(data / "Mods")) after.push_back(ReadText(file).value());
    EXPECT_EQ(after, before);
}

TEST_F(ModMemoryBound, ModsSwitchedOffTakeNoRoomAndOneSwitchedOnLoadsWhenAMapOpens) {
    // A picture of this side takes 2.25 MiB and a mod 42 of them, 94.5 MiB: five make 472.5 MiB,
    // six 567.
    constexpr int kSide = 768; // Five such mods fit in the bound, six do not.
    WriteLarge(8, kSide);
    // Patches the file itself, before the game starts. A failed ASSERT leaves only this lambda,
    // not the test.
    const auto switchFile = [&](const std::string& name, bool on) {
        const Path file = data / "Mods" / (name + kModExtension);
        ASSERT_TRUE(WriteText(file, PatchJson(ReadText(file).value(), "isActivated", on).value()));
    };
    for (const char* name : {"Large0", "Large1", "Large2"}) switchFile(name, false);
    // Sorted, so that the checks do not depend on the order in which mods were registered.
    const auto loaded = [] {
        std::vector<std::string> names;
        for (const ModedObject& mod : Mods()) names.push_back(mod.name);
        std::ranges::sort(names);
        return names;
    };
    Launch();
    FinishLoading(60);
    // The same as six times the memory being above the bound. Were the mods any smaller than that,
    // the test would not show that those switched off are left out of the sum.
    ASSERT_GT(5 * Mods().at(0).memory, kMostMemoryOfMods - Mods().at(0).memory) << "six would fit";
    EXPECT_THAT(loaded(), testing::ElementsAre("Large3", "Large4", "Large5", "Large6", "Large7"));
    EXPECT_TRUE(FindAll<LogMessage>().empty()) << "one is refused";
    EXPECT_LE(LoadedModsMemory(), kMostMemoryOfMods);

    // Switching one off in the list frees its room at once; one switched on comes when a map opens.
    play->Tap("Mods");
    play->Wait(0.5f); // The window slides in.
    const auto card = [](const std::string& name) {
        for (const Ref<ModButtonLinks>& each : FindAll<ModButtonLinks>())
            if (each->fileName == name + kModExtension) return each;
        return Ref<ModButtonLinks>();
    };
    for (const char* name : {"Large0", "Large1", "Large2"}) {
        EXPECT_FALSE(card(name)->toggle->IsOn()) << name;
        EXPECT_EQ(card(name)->refusal->text, "") << name;
    }
    card("Large7")->toggle->SetOn(false); // The card lies beyond the four in sight.
    EXPECT_THAT(loaded(), testing::ElementsAre("Large3", "Large4", "Large5", "Large6"));
    // Large7 has just left, so four mods take 378 MiB and a fifth fits.
    play->Tap(card("Large0")->toggle->Owner());
    EXPECT_TRUE(ReadRecord<ModHeader>(data / "Mods/Large0.jovmod")->isActivated);
    EXPECT_EQ(card("Large0")->refusal->text, "Loads when you next open a map");
    // The switch reserves the room and saves the file, but the mod itself is not built until the
    // scene below opens.
    EXPECT_THAT(loaded(), testing::ElementsAre("Large3", "Large4", "Large5", "Large6"));
    play->Scene(scenes::Sandbox, "Default");
    FinishLoading(60);
    EXPECT_THAT(loaded(), testing::ElementsAre("Large0", "Large3", "Large4", "Large5", "Large6"));
    EXPECT_TRUE(FindAll<LogMessage>().empty());
}

TEST_F(ModMemoryBound, TheLargestModThatCanBeMadeLoadsAndSpawnsOnItsOwn) {
    WriteLarge(1, kMaxPictureSide, true);
    Enter();
    FinishLoading(60);
    ASSERT_EQ(Mods().size(), 1u);
    // Glowing adds a fourth picture to each part: 14 x 4 x 4 MiB is 224, and 4 more make 228 MiB.
    // That is exactly the bound, which must still let it in.
    EXPECT_EQ(Mods()[0].memory, 14 * 4 * 4 * kMiB + 4 * kMiB);
    EXPECT_EQ(Mods()[0].memory, kMostMemoryOfAMod);
    Object& human = play->Spawn("Large0", {20, 1});
    play->Wait(1);
    EXPECT_GT(human.Child(0)->Position().y, 1);
}

TEST(ModMemoryRefusal, OneModAndAllOfThemHaveTheirBound) {
    // Each case gives the mod's own bytes, then those of the other mods, then the reason, empty
    // when it may load. Exactly reaching either bound is allowed. In the last case the others are
    // already 1 MiB over, and the room left must read as 0 instead of wrapping round below zero.
    const std::pair<std::pair<std::size_t, std::size_t>, std::string> cases[] = {
        {{kMostMemoryOfAMod, 0}, ""},
        {{kMostMemoryOfAMod + kMiB, 0}, "Too large: 229 MiB, and one mod may take 228 MiB"},
        {{100 * kMiB, kMostMemoryOfMods - 100 * kMiB}, ""},
        {{100 * kMiB, kMostMemoryOfMods - 90 * kMiB},
         "Too large: 100 MiB, and the other mods leave 90 MiB of the 512 MiB "
         "that all may take"},
        {{3000, kMostMemoryOfMods + kMiB},
         "Too large: 3 KiB, and the other mods leave 0 KiB of the 512 MiB that all may "
         "take"},
    };
    for (const auto& [memory, reason] : cases) EXPECT_EQ(MemoryRefusal(memory.first, memory.second), reason);
}

} // namespace
} // namespace jovra
