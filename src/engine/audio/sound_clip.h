#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jovra {

/// One recording: 16-bit mono samples.
struct SoundTake {
    std::vector<std::int16_t> samples;
    int samplesPerSecond = 44100;

    double Seconds() const { return static_cast<double>(samples.size()) / samplesPerSecond; }
};

/// A sound, or none. Cheap to copy, and made from its name wherever one is wanted: `source.clip = "ui/click"`.
/// A clip may have several takes; sources go through them so that repeats do not sound alike.
class SoundClip {
public:
    SoundClip() = default;
    /// Loads "family/name" from the assets, once. An empty name is none; a missing sound throws.
    SoundClip(std::string_view name);
    SoundClip(const char* name) : SoundClip(std::string_view(name)) {}
    SoundClip(const std::string& name) : SoundClip(std::string_view(name)) {}
    SoundClip(std::string name, std::vector<SoundTake> takes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const SoundClip&) const = default;

    std::string_view Name() const;
    /// The length of the first take at pitch 1; 0 for none.
    float Seconds() const;
    /// Take number `turn`, counting round and round. Null for none.
    std::shared_ptr<const SoundTake> Take(std::size_t turn) const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

} // namespace jovra
