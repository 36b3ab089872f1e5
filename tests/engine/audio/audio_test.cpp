/*
 * Plays sine tones through a loopback device and measures how strongly a frequency comes out. The
 * fixture's setup opens the device and records a 500 Hz reference, whose level is the unit for
 * Loudness() and so has to be taken first. World frames and rendering alternate, so that changes
 * in the engine reach the recorded blocks. The last two tests open no device: they check the
 * playing clock and the built sound files.
 */
#include "engine/audio/audio_system.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <complex>

namespace jovra {
namespace {

constexpr int kRate = SoundDevice::kLoopbackSamplesPerSecond;
constexpr int kFramesPerSecond = 60;

SoundTake ToneTake(float hertz, float seconds) {
    SoundTake take{std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)), kRate};
    for (std::size_t i = 0; i < take.samples.size(); ++i)
        take.samples[i] = static_cast<std::int16_t>(3000 * std::sin(2 * std::numbers::pi * hertz * i / kRate));
    return take;
}

SoundClip Tone(float hertz, float seconds = 1) {
    return {"tone", {ToneTake(hertz, seconds)}};
}

AudioSource& Speaker(AudioSettings settings, Vec3 position = {}) {
    Object& object = NewObject("Speaker");
    object.SetPosition(position);
    return object.Add<AudioSource>(std::move(settings));
}

AudioSource& Hum(float hertz, Vec3 position = {}) {
    return Speaker({.clip = Tone(hertz), .loop = true, .playOnEnable = true}, position);
}

struct Recording {
    std::vector<float> samples;

    /// The strength of one frequency in the left (0) or right (1) channel.
    double Level(double hertz, std::size_t channel = 0) const {
        // Correlates one channel with a turning unit vector. The samples are interleaved, so there
        // are half as many moments as samples, and the factor 4 / size gives a sine of amplitude A
        // the level A. In a tenth of a second 500 Hz makes 50 whole cycles and 800 Hz makes 80, so
        // neither leaks into the other's level.
        std::complex<double> sum;
        for (std::size_t i = 0; i < samples.size() / 2; ++i)
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate) * double{samples[2 * i + channel]};
        return std::abs(sum) * 4 / samples.size();
    }
};

class Heard : public testing::Test {
protected:
    void SetUp() override {
        Use<AudioSystem>().device = SoundDevice::OpenLoopback();
        ASSERT_TRUE(Use<AudioSystem>().device);
        AudioSource& reference = Hum(500);
        full = Settled().Level(500);
        ASSERT_GT(full, 0.02);
        reference.Stop();
        Record();
    }

    /// The next tenth of a second.
    Recording Record() {
        Recording recording;
        for (int frame = 0; frame < kFramesPerSecond / 10; ++frame) {
            world.RunFrame(1.f / kFramesPerSecond);
            const std::vector<float> block = Use<AudioSystem>().device->Render(kRate / kFramesPerSecond);
            recording.samples.insert(recording.samples.end(), block.begin(), block.end());
        }
        return recording;
    }

    Recording Settled() {
        // The first tenth is thrown away, since it can still hold the sound from before the last
        // change.
        Record();
        return Record();
    }

    /// Relative to a tone at full volume.
    double Loudness(double hertz) { return Settled().Level(hertz) / full; }

    World world;
    double full = 0;
};

TEST_F(Heard, PitchShiftsTheToneAndZeroSilencesIt) {
    AudioSource& source = Hum(1000);
    source.pitch = 0.5f;
    EXPECT_NEAR(Loudness(500), 1, 0.02);
    source.followsTimeScale = true;
    SetTimeScale(0);
    EXPECT_LT(Loudness(500), 0.001);
    SetTimeScale(0.6f);
    // A pitch of 0.5 times a time scale of 0.6 turns 1000 Hz into 300 Hz.
    EXPECT_NEAR(Loudness(300), 1, 0.02);
}

TEST_F(Heard, GroupVolumesAreDecibelsUnderTheMaster) {
    Hum(500);
    Hum(800).group = MixerGroup::UI;
    Use<AudioMixer>().Set("EffectsVolume", -20);
    // -20 dB is a factor of 10^(-20 / 20) = 0.1. By the same formula -80 dB would leave 1e-4, but
    // the limit for the master below is 1e-6, so that setting has to mean silence.
    EXPECT_NEAR(Loudness(500), 0.1, 0.005);
    EXPECT_NEAR(Loudness(800), 1, 0.02);
    Use<AudioMixer>().Set("MasterVolume", -80);
    EXPECT_LT(Loudness(800), 1e-6);
}

TEST_F(Heard, TheLowPassMufflesOnlyTheHighsOfItsGroup) {
    Hum(200);
    Hum(9000);
    Hum(8000).group = MixerGroup::Ambient;
    const Recording open = Settled();
    Use<AudioMixer>().Set("EffectsLowpass", 2200);
    const Recording muffled = Settled();

    EXPECT_GT(muffled.Level(200) / open.Level(200), 0.95);
    EXPECT_LT(muffled.Level(9000) / open.Level(9000), 0.35);
    EXPECT_NEAR(muffled.Level(8000) / open.Level(8000), 1, 0.02);
}

TEST_F(Heard, DistanceFromTheCameraCountsInThreeDimensions) {
    Object& camera = NewObject("Camera");
    camera.Add<Camera>().isMain = true;
    camera.SetPosition(Vec3(100, 0, -10));
    Hum(500, {100, 0, 30});
    Hum(800, {110, 0, 0});
    Hum(1200, {-500, 0, 0}).spatialBlend = 0;

    const Recording heard = Settled();
    // This source is 40 away in z alone. Measured in x and y only, it would sit on the camera and
    // lose nothing.
    EXPECT_NEAR(heard.Level(500) / full, 0.25, 0.01);
    EXPECT_GT(heard.Level(800, 1), 2 * heard.Level(800, 0));
    EXPECT_NEAR(heard.Level(1200) / full, 1, 0.02);
}

TEST_F(Heard, OneShotsOverlapAndANewClipLeavesALoopAlone) {
    AudioSource& source = Hum(500);
    source.clip = Tone(2000);
    source.PlayOneShot(Tone(800), 0.5f);
    source.PlayOneShot(Tone(1200));

    // The one-shots last a second, so they still sound in the second tenth, which is the one
    // measured.
    const Recording heard = Settled();
    EXPECT_NEAR(heard.Level(500) / full, 1, 0.02);
    EXPECT_NEAR(heard.Level(800) / full, 0.5, 0.02);
    EXPECT_NEAR(heard.Level(1200) / full, 1, 0.02);
    EXPECT_LT(heard.Level(2000) / full, 0.01);

    Destroy(source.Owner());
    EXPECT_LT(Loudness(500), 0.001);
}

TEST_F(Heard, TheLoudestGetTheVoicesAndOthersJoinWhereTheyHaveGotTo) {
    const SoundClip murmur = Tone(3000);
    for (int i = 0; i < 1000; ++i) Speaker({.clip = murmur, .volume = 0.01f, .loop = true}).Play();
    SoundTake twoNotes = ToneTake(500, 0.2f);
    std::ranges::copy(ToneTake(800, 1).samples, std::back_inserter(twoNotes.samples));
    AudioSource& source = Speaker({.clip = {"notes", {twoNotes}}, .volume = 0.001f, .playOnEnable = true});

    // With a voice, its volume alone would give 0.001, so a level below half of that shows it has
    // none. The measurement takes 0.2 s, just the length of the 500 Hz note.
    EXPECT_LT(Loudness(500), 0.0005);
    source.volume = 1;
    // The source has run on unheard and joins in its second note; started from the top, it would
    // sound at 500 Hz. Record() takes the very next tenth, with the change still in it, so the
    // tolerance is wider.
    EXPECT_NEAR(Record().Level(800) / full, 1, 0.1);
}

TEST_F(Heard, TakesArePlayedInTurn) {
    AudioSource& source = Speaker({.clip = {"pair", {ToneTake(500, 1), ToneTake(800, 1)}}});
    // The third play wraps round to the first take.
    for (const double hertz : {500, 800, 500}) {
        source.Play();
        EXPECT_NEAR(Loudness(hertz), 1, 0.02);
    }
}

TEST(AudioSource, RunsOnTheEngineClockWithoutADevice) {
    World world;
    AudioSource& source = Speaker({.clip = Tone(500, 0.5f), .pitch = 0});
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(Clone(source.Owner()).Get<AudioSource>()->IsPlaying());

    world.RunFor(2);
    // At half pitch the clip of 0.5 s lasts 1 s, so it still plays after 0.9 s and is over after
    // 1.1 s. The 2 s at pitch 0 used up none of it.
    source.pitch = 0.5f;
    world.RunFor(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    world.RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundClip, EveryBuiltSoundLoadsAndIsNeitherSilentNorClipped) {
    std::size_t checked = 0;
    for (const Path& family : ListFolders(Folders().assets / "sounds")) {
        for (const Path& file : ListFiles(family, ".wav")) {
            const auto take = SoundClip((family.filename() / file.stem()).string()).Take(0);
            const auto [low, high] = std::ranges::minmax(take->samples);
            EXPECT_GT(high - low, 300) << file;
            // The negation is done in int, so a low of -32768 becomes 32768 and fails the check
            // instead of overflowing.
            EXPECT_LT(std::max<int>(high, -low), 32767) << file;
            ++checked;
        }
    }
    // Without this the test would pass on an empty sounds folder.
    EXPECT_GT(checked, 0u);
    EXPECT_THROW(SoundClip("ui/missing"), std::runtime_error);
}

} // namespace
} // namespace jovra
