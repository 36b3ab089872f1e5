#pragma once

#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/render/camera.h"
#include "playtest/playtest.h"
#include "shell/global_setting.h"
#include "storage/file_gate.h"
#include "storage/likeness.h"
#include "storage/save_files.h"
#include "storage/save_records.h"
#include "storage/save_system.h"
#include "support/near.h"
#include "world/controls/camera_movement_for_phone.h"
#include "world/controls/slow_motion.h"
#include "world/joints/constraint_controller.h"
#include "world/spawn/spawner.h"

namespace jovra {

/// The real game on the flat map, with a data folder that lasts through restarts.
class Workbench : public testing::Test {
protected:
    static constexpr Vec2 kHere{20, 4};
    static constexpr Vec2 kThere{60, 7};
    static constexpr const char* kName = "Work";

    /// Starts the program, or starts it anew, in the main menu.
    void Launch(bool renderer = false) {
        play.reset();
        ClearLog();
        play.emplace(PlaytestOptions{.folders = {.data = data.Root()}, .renderer = renderer});
    }

    void Enter(bool renderer = false) {
        Launch(renderer);
        play->Scene(scenes::Sandbox, "Default");
    }

    static void SetPaused(bool paused) {
        SetTimeScale(paused ? 0.f : 1.f);
        GlobalSetting::mainCamera->Get<SlowMotion>()->setScale(TimeScale());
    }

    void EnterPaused() {
        Enter();
        SetPaused(true);
    }

    /// Puts the committed files of "Mods" or "Saves" into the data folder.
    void Install(const char* folder) { std::filesystem::copy(Path(JOVRA_TEST_DATA) / folder, data / folder); }

    static void Save(const Objects& tops, const std::string& name = kName) {
        Objects& selection = CameraMovementForPhone::Main()->selectedObjects;
        for (const Ref<Object>& top : tops)
            for (const Ref<Properties>& part : top->GetAllBelow<Properties>()) selection.emplace_back(part->Owner());
        GlobalSetting::saveSystem->Save(name, kSaveVersion);
    }

    Objects Load(Vec2 at = kThere, const std::string& name = kName) { return play->SpawnAll(name, at); }

    /// Loads the file as the ghost of a dragged button does, and lets it go at the end of the frame.
    void Preview(const std::string& name = kName) {
        FileGate::Instance().Facts(File(name));
        WaitForWorkers();
        const Ref<Object> container = GlobalSetting::saveSystem->Load(name + kSaveExtension, true, {}, false, true);
        if (container) container->Get<SelfDestroyOnEnable>()->SelfDestroy();
        play->Frames(1);
    }

    /// Puts a loaded copy in the place of the originals.
    Objects Reload(const Objects& tops, Vec2 at = kThere) {
        Save(tops);
        for (const Ref<Object>& top : tops) DestroyNow(top);
        return Load(at);
    }

    static Path File(const std::string& name = kName) { return SavesFolder() / (name + kSaveExtension); }
    static std::vector<SaveObjectsContainer> Entries() {
        return ReadRecord<SaveObjectDataContainer>(File()).value().saveObjectContainers;
    }

    /// A file rewritten in the same tick of the file system's clock, at the same size, would pass for the one that was
    /// read before it.
    static void Rewrote(const std::string& name = kName) { FileGate::Instance().Forget(File(name)); }

    template <class Change>
    static void Tamper(Change change) {
        SaveObjectDataContainer file = ReadRecord<SaveObjectDataContainer>(File()).value();
        change(file.saveObjectContainers);
        ASSERT_TRUE(WriteRecord(File(), file));
        Rewrote();
    }

    /// Runs a paused game for as long as loaded links take to be made.
    void Settle() {
        SetPaused(false);
        play->Frames(4);
        SetPaused(true);
    }

    Object& SpawnWeightless(const std::string& item, Vec2 at) {
        Object& object = play->Spawn(item, at);
        object.Get<Properties>()->gravity = false;
        play->Frames(1);
        return object;
    }

    /// `end` is in the space of `second`, but for a pin, or a weld to the world, in that of `first`.
    static void Link(ConstraintToolId tool, Object& first, const Ref<Object>& second, Vec2 end = {0, 0.1f}) {
        GlobalSetting::defaultConstraintController->AddConstraint(first, second, {0.1f, 0}, tool, end, {}, true);
    }

    static void Weld(Object& object, Object& onto) {
        object.Add<RigidBodyData>().Remember();
        DestroyNow(object.Get<Body>());
        object.SetParent(onto);
    }

    static HumanController& PartOf(const Ref<Object>& human, std::string_view name) {
        return *human->Find(name)->Get<HumanController>();
    }

    static int TopObjects() {
        int count = 0;
        for (const Object& root : World::Current().Roots()) count += root.GetBelow<Properties>(Search::All) ? 1 : 0;
        return count;
    }

    TemporaryFolder data;
    std::optional<Playtest> play;
};

} // namespace jovra
