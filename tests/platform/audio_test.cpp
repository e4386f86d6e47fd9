// The real audio layer, heard through OpenAL's loopback device: a soundtrack loops without a gap,
// mixes with an effect, and fades out on its own before it stops.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "engine/audio.hpp"
#include "platform/openal_audio.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::platform {
namespace {

using engine::Milliseconds;
using namespace std::chrono_literals;
// Tones of known pitch are encoded to MP3 in memory, written into a temporary assets folder and
// played, and the rendered samples are then measured for how strongly each pitch sounds. Time is
// simulated: the fixture's clock and its buffer of heard samples grow together, so a moment of a
// test is also a position in that buffer. A test must therefore listen past a moment before it
// measures it. One test opens no device and checks only the length worked out for an encoded tone.
constexpr int rate = 44100;

// A mono sine tone as an MP3, with its encoder-delay header so a decoder can loop it without a gap.
std::string sineMp3(double frequency, double seconds, double level) {
    lame_t encoder = lame_init();
    lame_set_in_samplerate(encoder, rate);
    lame_set_out_samplerate(encoder, rate);
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_brate(encoder, 128);
    lame_set_quality(encoder, 5);
    // The settings above take effect here, so this call comes after them and before any encoding.
    lame_init_params(encoder);
    auto count = static_cast<int>(seconds * rate);
    std::vector<short> pcm(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        pcm[static_cast<std::size_t>(i)] =
            static_cast<short>(level * 32767 * std::sin(2 * std::numbers::pi * frequency * i / rate));
    // LAME's worst case for one encode call is 1.25 bytes a sample plus 7200; the further 8192
    // leaves room for the flush. One second gives 55125 + 7200 + 8192 = 70517 bytes.
    std::vector<unsigned char> mp3(static_cast<std::size_t>(count) * 5 / 4 + 7200 + 8192);
    int written =
        lame_encode_buffer(encoder, pcm.data(), pcm.data(), count, mp3.data(), static_cast<int>(mp3.size()));
    written += lame_encode_flush(encoder, mp3.data() + written, static_cast<int>(mp3.size()) - written);
    std::string bytes(reinterpret_cast<const char*>(mp3.data()), static_cast<std::size_t>(written));
    std::vector<unsigned char> tag(8192);
    std::size_t tagSize = lame_get_lametag_frame(encoder, tag.data(), tag.size());
    // The stream begins with a placeholder frame of the same size as the tag. The real tag is
    // complete only after the flush and must be fetched before the encoder is closed.
    bytes.replace(0, tagSize, reinterpret_cast<const char*>(tag.data()), tagSize);
    lame_close(encoder);
    return bytes;
}

// How strongly one frequency sounds in a stretch of the left channel (Goertzel).
double strength(const std::vector<short>& stereo, std::size_t fromFrame, std::size_t frames,
                double frequency) {
    // A tone of amplitude A comes out near A / 2 whatever the window's length, so windows of 50
    // and 100 ms can be compared. The buffer must already hold `fromFrame + frames` stereo frames.
    double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
    double previous = 0;
    double before = 0;
    for (std::size_t i = fromFrame; i < fromFrame + frames; ++i) {
        double value = stereo[i * 2] / 32768.0 + coefficient * previous - before;
        before = previous;
        previous = value;
    }
    double power = previous * previous + before * before - coefficient * previous * before;
    // Rounding can leave the power of a silent window slightly below zero, which would make the
    // root NaN.
    return std::sqrt(std::max(0.0, power)) / static_cast<double>(frames);
}

// Members are built in this order and destroyed in reverse: `root` needs `headless` first, and the
// device goes before the assets it was opened on.
struct Loopback : ::testing::Test {
    testing::HeadlessEngine headless;  // for a temporary folder
    std::filesystem::path root = headless.filesRoot() / "assets";
    std::unique_ptr<FolderAssets> assets;
    std::unique_ptr<engine::AudioDevice> device;
    Milliseconds now{0};
    std::vector<short> heard;

    void SetUp() override {
        std::filesystem::create_directories(root / "audio" / "music");
        std::filesystem::create_directories(root / "audio" / "sfx");
        std::ofstream(root / "audio/music/soundtrack_test.mp3", std::ios::binary) << sineMp3(441, 1.0, 0.5);
        std::ofstream(root / "audio/sfx/chime_test.mp3", std::ios::binary) << sineMp3(2205, 0.4, 0.5);
        assets = std::make_unique<FolderAssets>(root);
        std::string whyNot;
        device = openOpenAlAudio(*assets, AudioOutput::loopback, &whyNot);
        if (!device)
            GTEST_SKIP() << "no OpenAL loopback device: " << whyNot;
    }

    // Lets time pass as the event loop would: an update, then 10 ms of mixed sound.
    void listen(Milliseconds time) {
        // Time moves in whole 10 ms steps of 441 frames, so a request for 25 ms plays 30.
        for (Milliseconds passed{0}; passed < time; passed += Milliseconds(10)) {
            now += Milliseconds(10);
            device->update(now);
            std::vector<short> samples(rate / 100 * 2);
            renderLoopback(*device, samples.data(), rate / 100);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
    }
    std::size_t frameAt(Milliseconds time) const {
        // Multiplying before dividing keeps the result exact: 50 ms is 50 * 44100 / 1000 = 2205
        // frames. It serves for lengths as well as positions.
        return static_cast<std::size_t>(time.count()) * rate / 1000;
    }
};

TEST_F(Loopback, ASoundtrackLoopsWithoutAGapMixesWithAnEffectAndFadesOut) {
    engine::Audio audio(*device);
    audio.reserveChannels(5);
    engine::SoundId track = audio.load("audio/music/soundtrack_test.mp3", engine::SoundKind::stream);
    engine::SoundId chime = audio.load("audio/sfx/chime_test.mp3", engine::SoundKind::whole);
    ASSERT_NE(track, 0);
    ASSERT_NE(chime, 0);
    // A failed load gives the id 0, both for a missing file and for one that holds no MP3.
    EXPECT_EQ(audio.load("audio/music/none.mp3", engine::SoundKind::stream), 0);
    std::ofstream(root / "audio/sfx/not_sound.mp3") << "not a sound";
    EXPECT_EQ(audio.load("audio/sfx/not_sound.mp3", engine::SoundKind::whole), 0);

    audio.setVolume(1, 0.5F);
    audio.play(1, track, engine::playForever);
    listen(3000ms);  // the one-second track, three times
    std::vector<double> levels;
    // The windows touch end to end, so the joins at 1 and 2 seconds are covered. The tone makes
    // 441 whole cycles in its second, so its phase carries over a join, and a silence of much over
    // 10 ms in a window would break the 0.8 limit.
    for (Milliseconds at = 100ms; at < 3000ms; at += 50ms)
        levels.push_back(strength(heard, frameAt(at), frameAt(50ms), 441));
    double steady = levels[levels.size() / 2];
    EXPECT_GT(steady, 0.02);
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_GT(levels[i], steady * 0.8) << "a dip at " << 100 + 50 * i << " ms";

    int effectChannel = audio.findFreeChannel(6);
    EXPECT_EQ(effectChannel, 6);
    audio.setVolume(effectChannel, 1);
    audio.play(effectChannel, chime, 0);
    EXPECT_TRUE(audio.isPlaying(effectChannel));
    listen(200ms);
    EXPECT_GT(strength(heard, frameAt(3050ms), frameAt(100ms), 2205), steady) << "the effect is heard";
    EXPECT_GT(strength(heard, frameAt(3050ms), frameAt(100ms), 441), steady * 0.8) << "over the music";
    listen(400ms);
    EXPECT_FALSE(audio.isPlaying(effectChannel)) << "a whole sound stops at its end";

    audio.fadeOut(1, 1000ms);
    Milliseconds fadeStart = now;
    listen(1200ms);
    // Each 50 ms window is centred on a quarter point of the fade, 250 and 750 ms in, where a
    // linear fade leaves 0.75 and 0.25 of the level.
    double quarter = strength(heard, frameAt(fadeStart + 225ms), frameAt(50ms), 441);
    double threeQuarters = strength(heard, frameAt(fadeStart + 725ms), frameAt(50ms), 441);
    EXPECT_NEAR(quarter, steady * 0.75, steady * 0.12);
    EXPECT_NEAR(threeQuarters, steady * 0.25, steady * 0.12);
    EXPECT_LT(strength(heard, frameAt(fadeStart + 1100ms), frameAt(50ms), 441), steady * 0.02);
    EXPECT_FALSE(audio.isPlaying(1)) << "the fade ends by stopping the channel";
}

TEST(SoundLength, TheHeadlessSpeakerTimesAnMp3ByItsFrames) {
    auto length = testing::mp3Duration(sineMp3(441, 1.0, 0.5));
    ASSERT_TRUE(length);
    // An MP3 frame lasts 1152 / 44100 s, about 26 ms, so the tolerance allows some three frames of
    // padding.
    EXPECT_NEAR(static_cast<double>(length->count()), 1000, 80) << "a second, and the encoder's padding";
    EXPECT_FALSE(testing::mp3Duration("not a sound"));
}

TEST_F(Loopback, ALoopCountPlaysTheSoundThatManyTimesMore) {
    engine::SoundId chime = device->load("audio/sfx/chime_test.mp3", engine::SoundKind::whole);
    device->setVolume(7, 1);
    device->play(7, chime, 2);  // three times: 1.2 s
    // At 1.1 s two plays (0.8 s) would have ended, and at 1.4 s four (1.6 s) would still sound, so
    // the two checks together admit only three.
    listen(1100ms);
    EXPECT_TRUE(device->isPlaying(7));
    listen(300ms);
    EXPECT_FALSE(device->isPlaying(7));
}

}  // namespace
}  // namespace velmoria::platform
