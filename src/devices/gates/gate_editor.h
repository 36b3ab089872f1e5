#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace jovra {

class GateBehaviour;
class GateDelete;
class MainGate;

struct GateSounds {
    SoundClip open;
    SoundClip close;
    SoundClip pickUp;
    SoundClip putDown;
    SoundClip remove;
    SoundClip plug;
    SoundClip unplug;
};

/// The panel on which one chip's network is edited, while time stands still. When it is created it publishes its
/// `...Public` fields in the class-wide fields of the same names, where gates, pins and wires find them.
class GlobalVSEditor : public Component {
public:
    std::vector<SpritePtr> typeSpritePublic;
    Ref<Object> linePrefabPublic;
    std::vector<Ref<Object>> gateIDsPublic;
    Ref<GateDelete> gateDeletePublic;
    Ref<Object> lineContainerPublic;
    Ref<Object> chipContainerPublic;
    std::vector<Ref<Object>> deactivateList; ///< Shown only while it is open.
    Vec3 targetScale{1};                     ///< Closed, its scale is 0.
    float lerpTime = 0.3f;
    GateSounds sounds;

    static inline std::vector<SpritePtr> typeSprite; ///< The icon of each `PinType`.
    static inline Ref<Object> linePrefab;
    static inline std::vector<Ref<Object>> gateIDs; ///< Every gate template.
    static inline Ref<GateDelete> gateDelete;
    static inline Ref<Object> lineContainer;
    static inline Ref<Object> chipContainer; ///< Its children are the editor copies, in registry order.
    static inline Ref<MainGate> mainGate;    ///< Of the chip that is being edited, or was last.
    static inline Ref<GlobalVSEditor> globalVSEditor;

    /// A new gate on the board, not yet linked to a running copy.
    static GateBehaviour& MakeEditorCopy(const Ref<Object>& gate);
    static void Play(SoundClip GateSounds::*sound);

    /// False already while the panel shrinks away.
    bool IsOpen() const { return open_; }
    /// Shows the network of `mainGate`.
    void Open();
    /// Writes the network into its chip's record, and clears the board.
    void Close();
    void SaveAndClose() { Close(); }
    /// Runs one tick of the open chip, which is how a result comes to be seen.
    void Step();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    void SetOpen(bool open);
    void ShowList(bool shown);

    Vec3 start{0};
    Vec3 target{0};
    double timeStartedLerping = 0;
    bool open_ = false;
    bool sliding_ = false;
};

} // namespace jovra
