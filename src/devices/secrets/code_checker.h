#pragma once

#include "engine/core/object.h"

namespace jovra {

namespace ui {
class Image;
class TextField;
} // namespace ui

class Animator;
class AudioSource;
class GlobalLight;
class ParticleSystem;
class Plates;

/// A text field that opens something when the right text is in it.
class CodeField : public Component {
public:
    Ref<ui::TextField> inputField;
    std::string code; ///< The units of the scrambled text, in decimal, with nothing between them.
    bool unlocked = false;

    void CheckText();
    virtual void Unlock() = 0;
};

/// What the clip of a `CodeChecker` is started by, and the messages that it sends.
namespace unlock_cues {
constexpr const char* Unlock = "Unlock";
constexpr const char* PlayFirstSparkle = "PlayFirstSparkle";
constexpr const char* PlaySecondSparkle = "PlaySecondSparkle";
constexpr const char* SpawnCake = "SpawnCake";
constexpr const char* PlayCakerSound = "PlayCakerSound";
constexpr const char* DropPlates = "DropPlates";
constexpr const char* DeactivateThisObject = "DeactivateThisObject";
constexpr const char* ResetColor = "ResetColor";
} // namespace unlock_cues

/// Holds the camera while its animator serves a cake and breaks the sky, and leaves the world dark and weightless.
class CodeChecker : public CodeField {
public:
    Ref<GlobalLight> globalLight;
    Ref<Animator> animator;
    Ref<Object> cake;
    Ref<ui::Image> backGround;
    Ref<Plates> plates;
    Ref<ui::Image> image;
    float intensity = 1;
    Ref<ParticleSystem> spark1, spark2;
    Ref<AudioSource> sparkAudio1, sparkAudio2, caker;
    float grayScale = 231 / 255.f;
    Vec2 viewPoint{}; ///< Where the camera is held.

    void Unlock() override;

    void PlayFirstSparkle();
    void PlaySecondSparkle();
    void SpawnCake();
    void PlayCakerSound();
    void DropPlates();
    void DeactivateThisObject();
    void ResetColor();

    void OnLateFrame() override;
    void OnMessage(const Message& message) override;

private:
    void ShowLight() const;
};

/// Leads into the laboratory.
class CodeChecker2 : public CodeField {
public:
    Ref<AudioSource> lockSound;

    void Unlock() override;
};

} // namespace jovra
