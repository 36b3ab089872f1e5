#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/queries.h"

namespace jovra {

class AudioSource;
class Camera;
class ConstraintController;
class DecalManager;
class Material;
class PostVolume;
class SaveSystem;
class SettingsData;
class SpawnMenuSorting;
class UndoBehaviour;

/// The registry of a scene. The scene fills the `...Public` fields; when the registry is created, before anything else
/// is, it publishes them in the class-wide fields of the same names, where every component finds them.
class GlobalSetting : public Component {
public:
    static constexpr bool kCreatedFirst = true;

    float menuLerpTimePublic = 0.3f;
    float envorimentTemperaturePublic = 20;
    std::vector<SoundClip> splashSoundsPublic;
    Ref<ConstraintController> defaultConstraintControllerPublic;
    Ref<DecalManager> decalManagerPublic;
    std::vector<PhysicsMaterialPtr> physicMaterialsPublic;
    Ref<Object> defaultConstraintBodyPublic;
    Ref<Object> grabTransformPublic;
    Ref<Object> splashEffectPublic;
    Ref<Object> fireEffectPublic;
    Ref<Object> soundEmmiterPublic;
    Ref<Object> contextTutorialPublic;
    Ref<Object> rotationTutorialPublic;
    Ref<Object> weaponTutorialPublic;
    Ref<Object> selectTutorialPublic;
    Ref<PostVolume> volumePublic;
    Ref<SaveSystem> saveSystemPublic;
    Ref<SettingsData> settingsPublic;
    Ref<AudioSource> UISoundSourcePublic;
    MixerGroup effectsAudioMixerGroupPublic = MixerGroup::Effects;
    Ref<SpawnMenuSorting> spawnMenuPublic;
    std::shared_ptr<Material> defaultMaterialPublic;
    LayerMask explosionLayerMaskPublic = 0;
    OverlapFilter contactFilterPublic;
    Ref<Camera> saveCameraPublic;
    Ref<UndoBehaviour> undoBehaviourPublic;

    static inline float menuLerpTime = 0.3f;        ///< Seconds that a tween takes by default.
    static inline float envorimentTemperature = 20; ///< Degrees.
    static inline std::vector<SoundClip> splashSounds;
    static inline Ref<ConstraintController> defaultConstraintController; ///< The joint tool.
    static inline Ref<DecalManager> decalManager;
    static inline std::vector<PhysicsMaterialPtr> physicMaterials; ///< Mod files index this list.
    static inline Ref<Object> defaultConstraintBody;               ///< Where a joint into empty space ends.
    static inline Ref<Object> grabTransform;                       ///< Template of a mod's grab point.
    static inline Ref<Object> splashEffect;
    static inline Ref<Object> fireEffect;
    static inline Ref<Object> soundEmmiter; ///< Template of a source for one sound.
    static inline Ref<Object> contextTutorial;
    static inline Ref<Object> rotationTutorial;
    static inline Ref<Object> weaponTutorial;
    static inline Ref<Object> selectTutorial;
    static inline Ref<PostVolume> volume;
    static inline Ref<SaveSystem> saveSystem;
    static inline Ref<SettingsData> settings;
    static inline Ref<AudioSource> UISoundSource;
    static inline MixerGroup effectsAudioMixerGroup = MixerGroup::Effects;
    static inline Ref<SpawnMenuSorting> spawnMenu;
    static inline std::shared_ptr<Material> defaultMaterial; ///< Each world object takes a copy.
    static inline LayerMask explosionLayerMask = 0;          ///< What the rays of a blast hit.
    static inline OverlapFilter contactFilter;
    static inline Ref<Camera> saveCamera; ///< Takes the icons of saves.
    static inline Ref<UndoBehaviour> undoBehaviour;

    /// Its object is the scene's hub: it carries the touch controller, time control, adverts and impact sounds.
    static inline Ref<Camera> mainCamera;
    static inline bool isFoolDay = false; ///< It is 1 April.

    /// These three carry over from scene to scene.
    static inline int spawnedObjects = 0; ///< Since an advert was last asked for.
    static inline std::string saveName;   ///< For the context menu's next save.
    static inline Ref<Object> resizer;    ///< The resize cross that is on screen.

    /// Child 0 of the main camera's object.
    static Object& ScreenCanvas();

    /// Shows a white cross in the world for ten seconds.
    static void DrawDebugPoint(Vec3 point);

    void OnCreate() override;
};

} // namespace jovra
