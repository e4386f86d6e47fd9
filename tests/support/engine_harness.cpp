// The headless engine's stand-ins for the machine, and its input helpers.
#include "support/engine_harness.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace velmoria::testing {

using engine::Milliseconds;

// Each part between newlines is measured alone and its lines are added up. Ten characters at size
// 20 are 100 wide; in a style width of 40 they take ceil(2.5) = 3 lines and a height of 75. Empty
// text still counts as one line, and so does the empty part after a final newline. A style width
// of 0 turns wrapping off.
engine::Size EstimatedText::measure(std::string_view text, const engine::TextStyle& style) const {
    double longest = 0;
    double lines = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        double characters = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter stored in
        // three bytes counts once.
        for (char c : paragraph)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++characters;
        double width = characters * style.fontSize * 0.5;
        if (style.width > 0 && width > style.width) {
            lines += std::ceil(width / style.width);
            width = style.width;
        } else {
            lines += 1;
        }
        longest = std::max(longest, width);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // A set width is reported as it stands even for shorter text, as the Pango test also expects
    // of the real shaper.
    if (style.width > 0)
        longest = style.width;
    return {std::ceil(longest), std::ceil(lines * style.fontSize * 1.25)};
}

// Nothing is decoded: the loop hops from one frame header to the next and adds up the time each
// frame stands for, so files of varying bitrate come out right too.
std::optional<Milliseconds> mp3Duration(std::string_view bytes) {
    static constexpr std::array<int, 16> bitratesMpeg1{0,   32,  40,  48,  56,  64,  80,  96,
                                                       112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> bitratesMpeg2{0,  8,  16, 24,  32,  40,  48,  56,
                                                       64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array<int, 4> ratesMpeg1{44100, 48000, 32000, 0};
    std::size_t at = 0;
    // Skip an ID3v2 tag.
    if (bytes.size() > 10 && bytes.substr(0, 3) == "ID3") {
        // Tag sizes hold seven bits in each byte. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257,
        // and the ten bytes of the tag's header are not included, so the audio starts at 267.
        auto byte = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i]) & 0x7F);
        };
        at = 10 + ((byte(6) << 21) | (byte(7) << 14) | (byte(8) << 7) | byte(9));
    }
    double seconds = 0;
    int frames = 0;
    // A header needs four bytes, so a shorter tail is left alone. A tag that claims to reach past
    // the end skips the loop and gives no duration.
    while (at + 4 <= bytes.size()) {
        auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        // A frame opens with eleven set bits. Anything else is passed over one byte at a time
        // until the next frame is found.
        if (b(0) != 0xFF || (b(1) & 0xE0) != 0xE0) {
            ++at;
            continue;
        }
        int version = (b(1) >> 3) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
        int layer = (b(1) >> 1) & 3;    // 1: layer III
        int bitrateIndex = b(2) >> 4;
        int rateIndex = (b(2) >> 2) & 3;
        int padding = (b(2) >> 1) & 1;
        // These are reserved or unusable header values, often a chance match inside other data, so
        // the search moves on by one byte. The check also keeps the zero entries of the tables out
        // of the sums below, where a rate of 0 would be a division by zero.
        if (version == 1 || layer != 1 || rateIndex == 3 || bitrateIndex == 0 || bitrateIndex == 15) {
            ++at;
            continue;
        }
        bool mpeg1 = version == 3;
        // MPEG 2 halves the MPEG 1 rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
        int rate = ratesMpeg1[static_cast<std::size_t>(rateIndex)] / (mpeg1 ? 1 : (version == 2 ? 2 : 4));
        int bitrate = (mpeg1 ? bitratesMpeg1 : bitratesMpeg2)[static_cast<std::size_t>(bitrateIndex)] * 1000;
        int samples = mpeg1 ? 1152 : 576;
        // The length covers the header as well, so adding it lands on the next frame. At 128
        // kbit/s and 44100 Hz it is 144 * 128000 / 44100 = 417 bytes, rounded down, or 418 with
        // padding.
        std::size_t length = static_cast<std::size_t>(samples / 8 * bitrate / rate + padding);
        if (length < 4)
            break;
        // One MPEG 1 frame at 44100 Hz lasts about 26.12 ms. The sum stays in fractions and is
        // rounded once at the end, so that long files do not drift.
        seconds += static_cast<double>(samples) / rate;
        ++frames;
        at += length;
    }
    if (frames == 0)
        return std::nullopt;
    return Milliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000)));
}

RecordingAudio::RecordingAudio(const engine::Assets& assets, std::function<Milliseconds()> clock)
    : assets_(assets), clock_(std::move(clock)) {}

engine::SoundId RecordingAudio::load(std::string_view path, engine::SoundKind) {
    // A file that exists, or one the assets can stand in for when read.
    if (!assets_.exists(path) && !assets_.read(path))
        return 0;
    sounds_.push_back({std::string(path), std::nullopt});
    // The id is the position plus one, which leaves 0 free to mean a failed load here and a silent
    // channel in Channel::sound. Loading a path twice gives two ids.
    return static_cast<engine::SoundId>(sounds_.size());
}

// Read when first needed: a game loads every sound at start-up but plays few in a test.
Milliseconds RecordingAudio::duration(engine::SoundId sound) const {
    if (sound < 1 || static_cast<std::size_t>(sound) > sounds_.size())
        return Milliseconds(0);
    Sound& entry = sounds_[static_cast<std::size_t>(sound) - 1];
    if (!entry.duration) {
        auto bytes = assets_.read(entry.path);
        // Both an unreadable file and bytes without a single frame count as one second. The result
        // is cached in the entry, so a file is read at most once per id.
        entry.duration = bytes ? mp3Duration(*bytes).value_or(Milliseconds(1000)) : Milliseconds(1000);
    }
    return *entry.duration;
}

// Channels are numbered from 1 to channelCount(), and other numbers give nullptr. An entry is made
// with its defaults on first use. Settling it before it is handed out is what lets every caller
// see the state at the present time, since update() does nothing.
const RecordingAudio::Channel* RecordingAudio::channel(int number) const {
    if (number < 1 || number > channelCount())
        return nullptr;
    Channel& state = channels_[number];
    settle(state);
    return &state;
}

RecordingAudio::Channel* RecordingAudio::channel(int number) {
    // Casting const away is sound because channels_ is mutable, so the Channel itself is not a
    // const object.
    return const_cast<Channel*>(static_cast<const RecordingAudio*>(this)->channel(number));
}

// Brings a channel's fade and play to the clock's time.
void RecordingAudio::settle(Channel& state) const {
    Milliseconds now = clock_();
    if (state.fading) {
        // A fade of no length counts as finished, which also avoids dividing by zero. Otherwise
        // the volume moves in a straight line: from 0.8 to 0.2 over 1000 ms, it is 0.65 after 250
        // ms.
        double progress = state.fadeTime.count() == 0
                              ? 1.0
                              : std::min(1.0, static_cast<double>((now - state.fadeStart).count()) /
                                                  static_cast<double>(state.fadeTime.count()));
        state.volume = static_cast<float>(state.fadeFrom + (state.fadeTo - state.fadeFrom) * progress);
        if (progress >= 1) {
            state.fading = false;
            if (state.fadeEnd == engine::FadeEnd::stop)
                state.sound = 0;
        }
    }
    // loops counts the repeats after the first play, so a 1500 ms sound with loops 2 falls silent
    // 4500 ms after its start. One played forever ends only by a stop, a stopping fade or another
    // play.
    if (state.sound != 0 && state.loops != engine::playForever) {
        Milliseconds length = duration(state.sound) * (state.loops + 1);
        if (now >= state.started + length)
            state.sound = 0;
    }
}

// The new sound replaces whatever the channel was playing but keeps the channel's volume and any
// running fade. The id must come from a successful load: at() throws for 0 or an unknown id.
void RecordingAudio::play(int number, engine::SoundId sound, int loops) {
    Channel* state = channel(number);
    if (state == nullptr)
        return;
    state->sound = sound;
    state->loops = loops;
    state->started = clock_();
    played_.push_back(
        {clock_(), number, sounds_.at(static_cast<std::size_t>(sound) - 1).path, loops, state->volume});
}

// The volume stays where the fade had brought it, and the next play on this channel starts from
// there.
void RecordingAudio::stop(int number) {
    if (Channel* state = channel(number)) {
        state->sound = 0;
        state->fading = false;
    }
}

bool RecordingAudio::isPlaying(int number) const {
    const Channel* state = channel(number);
    return state != nullptr && state->sound != 0;
}

void RecordingAudio::setVolume(int number, float volume) {
    if (Channel* state = channel(number)) {
        // The fade has to end here, or the next settle would overwrite this volume. If that fade
        // was to stop the sound, the sound now plays on.
        state->volume = volume;
        state->fading = false;
    }
}

float RecordingAudio::volume(int number) const {
    const Channel* state = channel(number);
    return state != nullptr ? state->volume : 0;
}

void RecordingAudio::fade(int number, float volume, Milliseconds time, engine::FadeEnd end) {
    Channel* state = channel(number);
    if (state == nullptr)
        return;
    state->fading = true;
    // channel() has just settled any earlier fade, so a new one takes over from the volume reached
    // so far without a jump.
    state->fadeFrom = state->volume;
    state->fadeTo = volume;
    state->fadeStart = clock_();
    state->fadeTime = time;
    state->fadeEnd = end;
    // A fade of zero time takes effect within this call, including its stop.
    settle(*state);
}

std::string RecordingAudio::playingOn(int number) const {
    const Channel* state = channel(number);
    if (state == nullptr || state->sound == 0)
        return "";
    return sounds_.at(static_cast<std::size_t>(state->sound) - 1).path;
}

engine::ServiceResult RecordingSystem::openAddress(std::string_view address) {
    openedAddresses.emplace_back(address);
    return engine::ServiceResult::done;
}

engine::ServiceResult RecordingSystem::savePictureToPhotoLibrary(engine::Folder, std::string_view name) {
    if (photoLibraryAnswer == engine::ServiceResult::done)
        savedToPhotoLibrary.emplace_back(name);
    return photoLibraryAnswer;
}

engine::ServiceResult RecordingSystem::share(engine::Folder, std::string_view name) {
    if (!hasShareSheet)
        return engine::ServiceResult::unavailable;
    shared.emplace_back(name);
    return engine::ServiceResult::done;
}

bool RecordingCapture::savePng(const engine::DisplayObject&, engine::Folder folder, std::string_view name) {
    static constexpr unsigned char onePixel[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    if (fails)
        return false;
    saved.emplace_back(name);
    // The length is passed explicitly because the picture contains zero bytes, which would cut a C
    // string short.
    return files_.replace(folder, name,
                          std::string_view(reinterpret_cast<const char*>(onePixel), sizeof onePixel));
}

std::filesystem::path freshFolder() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate =
            base / ("velmoria-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        // create_directory returns true only if it made the folder, so a name already taken leads
        // to another draw and two tests never share a folder.
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
}

HeadlessEngine::HeadlessEngine(HeadlessOptions options)
    : filesRoot_(options.filesRoot.empty() ? freshFolder() : options.filesRoot),
      ownsFilesRoot_(options.filesRoot.empty()),
      assets_(options.assets) {
    // The engine is built last because its Machine refers to the devices made before it.
    files_ = std::make_unique<platform::DesktopFiles>(platform::FolderPaths::below(filesRoot_));
    // The audio exists before the engine, so its clock reads 0 until engine_ is set.
    audio_ = std::make_unique<RecordingAudio>(assets_,
                                              [this] { return engine_ ? engine_->now() : Milliseconds(0); });
    capture_ = std::make_unique<RecordingCapture>(*files_);
    engine_ = std::make_unique<engine::Engine>(
        engine::Machine{*files_, assets_, text_, *audio_, system_, *capture_});
    engine_->resize(options.windowPixels);
}

HeadlessEngine::~HeadlessEngine() {
    // The engine goes first, while the devices and the folder it works with are still there. A
    // folder given by the caller is left in place, and the error code keeps a failed removal from
    // throwing out of the destructor.
    engine_.reset();
    if (ownsFilesRoot_) {
        std::error_code ignored;
        std::filesystem::remove_all(filesRoot_, ignored);
    }
}

void HeadlessEngine::advance(Milliseconds time) {
    engine_->advanceTo(engine_->now() + time);
}

void HeadlessEngine::press(engine::Point point, engine::TouchId touch) {
    engine_->touch({touch, engine::TouchPhase::began, point});
}

void HeadlessEngine::moveTo(engine::Point point, engine::TouchId touch) {
    engine_->touch({touch, engine::TouchPhase::moved, point});
}

void HeadlessEngine::release(engine::Point point, engine::TouchId touch) {
    engine_->touch({touch, engine::TouchPhase::ended, point});
}

void HeadlessEngine::cancel(engine::TouchId touch) {
    engine_->touch({touch, engine::TouchPhase::cancelled, {0, 0}});
}

void HeadlessEngine::tap(engine::Point point, engine::TouchId touch) {
    press(point, touch);
    advance(Milliseconds(50));
    release(point, touch);
}

void HeadlessEngine::drag(engine::Point from, engine::Point to, Milliseconds time, int steps,
                          engine::TouchId touch) {
    press(from, touch);
    // Fewer than one step becomes one, which keeps the divisions below valid. Time passes before
    // each move, and the last move lands exactly on the end point.
    steps = std::max(1, steps);
    for (int step = 1; step <= steps; ++step) {
        advance(time / steps);
        double amount = static_cast<double>(step) / steps;
        moveTo({from.x + (to.x - from.x) * amount, from.y + (to.y - from.y) * amount}, touch);
    }
    release(to, touch);
}

bool HeadlessEngine::key(const std::string& name) {
    bool consumed = engine_->key({name, engine::KeyPhase::down});
    engine_->key({name, engine::KeyPhase::up});
    return consumed;
}

void HeadlessEngine::wheel(double scrollY, engine::Point at) {
    engine_->wheel({0, scrollY, at});
}

CountingRenderer HeadlessEngine::drawFrame() {
    CountingRenderer renderer;
    engine_->draw(renderer);
    return renderer;
}

}  // namespace velmoria::testing
