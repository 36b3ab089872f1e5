/*
 * Loads the takes of a sound from WAV files once per name and shares them among all clips made
 * from that name. Such clips point to the same immutable data and so compare equal. The cache
 * holds its own reference, so loaded sounds stay in memory when no other clip uses them.
 */
#include "engine/audio/sound_clip.h"

#include "engine/io/folders.h"

#include <SDL2/SDL_audio.h>
#include <fmt/core.h>

#include <cstring>
#include <map>
#include <stdexcept>

namespace jovra {
namespace {

std::optional<SoundTake> ReadTake(const Path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return std::nullopt;
    // Takes ownership before the format check, so that a rejected file is freed as well.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    // Nothing is converted: samples must be mono and 16-bit in the machine's byte order.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size < sizeof(std::int16_t)) return std::nullopt;

    // The division drops an odd last byte: 5 bytes give 2 samples.
    SoundTake take{std::vector<std::int16_t>(size / sizeof(std::int16_t)), format.freq};
    std::memcpy(take.samples.data(), bytes, take.samples.size() * sizeof(std::int16_t));
    return take;
}

/// "name.wav", then "name.2.wav" and so on.
std::vector<SoundTake> ReadTakes(std::string_view name) {
    const Path folder = Folders().assets / "sounds";
    std::vector<SoundTake> takes;
    Path file = folder / fmt::format("{}.wav", name);
    // The first gap ends the list: without "name.2.wav", a "name.3.wav" is never looked for.
    while (std::optional<SoundTake> take = ReadTake(file)) {
        takes.push_back(std::move(*take));
        file = folder / fmt::format("{}.{}.wav", name, takes.size() + 1);
    }
    if (takes.empty()) throw std::runtime_error(fmt::format("Missing or unreadable sound: {}", file.string()));
    return takes;
}

} // namespace

struct SoundClip::Data {
    std::string name;
    std::vector<SoundTake> takes;
};

SoundClip::SoundClip(std::string_view name) {
    if (name.empty()) return;
    static std::map<std::string, SoundClip, std::less<>> loaded;
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, SoundClip(std::string(name), ReadTakes(name))).first;
    data_ = found->second.data_;
}

SoundClip::SoundClip(std::string name, std::vector<SoundTake> takes) {
    if (!takes.empty()) data_ = std::make_shared<const Data>(Data{std::move(name), std::move(takes)});
}

std::string_view SoundClip::Name() const {
    return data_ ? data_->name : std::string_view();
}

float SoundClip::Seconds() const {
    return data_ ? static_cast<float>(data_->takes.front().Seconds()) : 0.f;
}

std::shared_ptr<const SoundTake> SoundClip::Take(std::size_t turn) const {
    if (!data_) return nullptr;
    // Points at one take but shares ownership of the whole data, so the take outlives the clip.
    // Turn 5 of 3 takes is index 2.
    return {data_, &data_->takes[turn % data_->takes.size()]};
}

} // namespace jovra
