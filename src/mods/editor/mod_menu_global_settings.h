#pragma once

#include "engine/core/object.h"
#include "engine/physics/physics_material.h"
#include "engine/render/sprite.h"
#include "mods/mod_records.h"

namespace jovra {

class Camera;
class ShowDebugText;
class Steps;
class UISmoothSlide;

/// The registry of the mod editor: the parts of its scene, the object on the stage and the file data of that mod.
/// As with `GlobalSetting`, the scene fills the `...Public` fields, and the tools read the class-wide ones.
class ModMenuGlobalSettings : public Component {
public:
    static constexpr bool kCreatedFirst = true;

    static constexpr const char* kDefaultName = "Untitled";
    static constexpr const char* kDefaultType = "Misc";
    static constexpr const char* kDefaultCategory = "Other";
    /// The category that stands for `customCategory`.
    static constexpr const char* kCustomCategory = "Custom";

    std::vector<PhysicsMaterialPtr> physicMaterialsPublic;
    std::vector<std::string> typesPublic;
    Ref<Object> polygonAddPanelPublic;
    Ref<Object> builderPublic;
    Ref<Object> worldCanvasPublic;
    Ref<Object> mainCanvasPublic;
    Ref<Object> previewPublic;
    Ref<Object> selectPrefabPublic;
    Ref<Object> selectPrefabLoadedPublic;
    Ref<ShowDebugText> showDebugTextPublic;
    Ref<Steps> stepstPublic;
    Ref<Camera> mainCameraPublic;
    SpritePtr defaultIconSpritePublic;
    Ref<UISmoothSlide> stepsSlidePublic;
    Ref<UISmoothSlide> builderSlidePublic;
    Ref<UISmoothSlide> applySlidePublic;

    static inline std::vector<PhysicsMaterialPtr> physicMaterials; ///< The same list as in the game.
    static inline std::vector<std::string> types;                  ///< The spawn pages that a mod can go to.
    /// Shown while taps on the stage mean something else than usual. It is clear, but keeps fingers off the handles.
    static inline Ref<Object> polygonAddPanel;
    static inline Ref<Object> builder;     ///< Its child is the open tab. Opening the slide of its parent shows it.
    static inline Ref<Object> worldCanvas; ///< Holds the collider previews and all handles.
    static inline Ref<Object> mainCanvas;
    static inline Ref<Object> preview; ///< The stage: its one child is the mod.
    static inline Ref<Object> selectPrefab;
    static inline Ref<Object> selectPrefabLoaded;
    static inline Ref<ShowDebugText> showDebugText;
    static inline Ref<Steps> steps;
    static inline Ref<Camera> mainCamera;
    static inline SpritePtr defaultIconSprite;
    static inline Ref<UISmoothSlide> stepsSlide; ///< Opening these two moves their panels out of the way.
    static inline Ref<UISmoothSlide> builderSlide;
    static inline Ref<UISmoothSlide> applySlide;

    static inline Ref<Object> selectedObject;     ///< The single object, or the body part being edited.
    static inline Ref<Object> selectedObjectRoot; ///< Of a living mod.
    static inline int objectMode = kSingleMod;
    static inline std::vector<Color> colliderColors; ///< By row.
    static inline bool canDragCamera = false;

    static inline SpritePtr iconSprite; ///< Null stands for the default icon.
    static inline std::string fileName = kDefaultName;
    static inline std::string type = kDefaultType;
    static inline std::string category = kDefaultCategory;
    static inline std::string customCategory;

    static inline Event<> onResetValues;
    static inline Event<> onApplyEditor;

    static void ResetFileData();
    static void ApplyEditor() { onApplyEditor.Raise(); }

    static bool IsLiving() { return objectMode == kLivingMod; }
    /// The mod on the stage; none while it is empty.
    static Ref<Object> StagedObject();

    void OnCreate() override;
};

/// The short name that the editor's own code uses.
using ModEditor = ModMenuGlobalSettings;

} // namespace jovra
