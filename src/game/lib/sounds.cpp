// The sound and soundtrack tables.
#include "game/lib/sounds.hpp"

namespace velmoria::game {

namespace {

struct SoundEntry {
    std::string_view name;
    std::string_view file;
};

// Each X line becomes one row here, with # turning the bare name into a string literal: X(bees,
// ...) gives {"bees", "audio/sfx/bees.mp3"}. The rows are constant expressions, so lookups need no
// set-up at start.
constexpr SoundEntry sounds[] = {
#define VELMORIA_SOUNDS_ENTRY(name, file) {#name, file},
    VELMORIA_SOUNDS(VELMORIA_SOUNDS_ENTRY)
#undef VELMORIA_SOUNDS_ENTRY
};

constexpr SoundtrackInfo soundtracks[] = {
    {"audio/music/soundtrack_main.mp3", 1, 0.4, 1000},
    {"audio/music/soundtrack_puzzle.mp3", 2, 0.5, 2000},
    {"audio/music/soundtrack_acropolis.mp3", 3, 0.5, 2000},
    {"audio/music/soundtrack_island.mp3", 4, 0.5, 2000},
    {"audio/music/soundtrack_lab.mp3", 5, 0.5, 2000},
};

}  // namespace

std::string_view nameOf(Sound sound) {
    return sounds[static_cast<std::size_t>(sound)].name;
}
std::string_view fileOf(Sound sound) {
    return sounds[static_cast<std::size_t>(sound)].file;
}

const std::vector<Sound>& allSounds() {
    // The lambda runs once, on the first call, and later calls get the same vector. The language
    // makes this initialisation safe even when two threads arrive together.
    static const std::vector<Sound> list = [] {
        std::vector<Sound> all;
        for (std::size_t index = 0; index < std::size(sounds); ++index)
            all.push_back(static_cast<Sound>(index));
        return all;
    }();
    return list;
}

const SoundtrackInfo& infoOf(Soundtrack soundtrack) {
    return soundtracks[static_cast<std::size_t>(soundtrack)];
}

Soundtrack soundtrackFor(std::string_view musicType) {
    if (musicType == "main")
        return Soundtrack::main;
    if (musicType == "puzzle")
        return Soundtrack::puzzle;
    if (musicType == "acropolis")
        return Soundtrack::acropolis;
    if (musicType == "lab")
        return Soundtrack::lab;
    // Unknown, empty or differently cased text ends here too: "Main" matches nothing above and
    // gets the island track, with no error.
    return Soundtrack::island;  // "island" and "story"
}

}  // namespace velmoria::game
