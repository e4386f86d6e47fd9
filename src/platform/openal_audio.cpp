// The OpenAL mixer. Each numbered channel is one OpenAL source. Short sounds are decoded whole into
// one buffer (a loop count queues it again, so repeats join without a gap); music is decoded in
// quarter-second buffers refilled from the event loop, rewinding at the end for a gapless loop.
// Fades are stepped at each refill, on the engine's clock.
#include "platform/openal_audio.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <vector>

namespace velmoria::platform {

namespace {

using engine::Milliseconds;

// Channel numbers run from 1 to 32 and map to indexes 0 to 31. Every channel owns a source for the
// mixer's whole life.
constexpr int channelTotal = 32;
constexpr int streamBuffers = 4;
// 11025 frames of 4 bytes make 44100 bytes. The size is fixed in bytes, not in time: a 22050 Hz
// mono track gets a full second from one buffer, a 48000 Hz stereo one about 230 ms, still more
// than four refill intervals.
constexpr std::size_t streamChunkBytes = std::size_t{44100} / 4 * 2 * 2;  // a quarter second of 16-bit stereo
constexpr Milliseconds refillInterval{50};

// Owns one mpg123 handle, which the destructor deletes, so a copy would delete it twice; it is
// kept as a local or behind a unique_ptr.
struct Decoder {
    mpg123_handle* handle = nullptr;
    long rate = 0;
    int channels = 0;

    // To be called once per object. On failure the handle may already exist; it is left for the
    // destructor to free.
    bool open(const std::string& path) {
        int error = MPG123_OK;
        handle = mpg123_new(nullptr, &error);
        if (handle == nullptr)
            return false;
        mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
        mpg123_format_none(handle);
        // Only 16-bit output is allowed, the one sample size format() can name, while every listed
        // rate is accepted in mono and stereo so that a file keeps its own.
        for (long candidate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
            mpg123_format(handle, candidate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open(handle, path.c_str()) != MPG123_OK)
            return false;
        int encoding = 0;
        // Asking for the format makes mpg123 read as far as the first frame, so a file that holds
        // no MP3 data fails here. load() relies on that to refuse it.
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
            return false;
        mpg123_format_none(handle);
        mpg123_format(handle, rate, channels, encoding);  // keep the format fixed for the whole file
        return true;
    }
    // Decodes up to `bytes` bytes; fewer at the end of the file.
    std::size_t read(std::vector<unsigned char>& out, std::size_t bytes) {
        out.resize(bytes);
        std::size_t total = 0;
        while (total < bytes) {
            std::size_t done = 0;
            int result = mpg123_read(handle, out.data() + total, bytes - total, &done);
            total += done;
            // An error ends the read just as the end of the file does, and what was decoded before
            // it is kept. Stopping when nothing was delivered keeps the loop from spinning without
            // progress.
            if (result == MPG123_DONE || (result != MPG123_OK && result != MPG123_NEW_FORMAT) || done == 0)
                break;
        }
        out.resize(total);
        return total;
    }
    void rewind() { mpg123_seek(handle, 0, SEEK_SET); }
    ALenum format() const { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }
    ~Decoder() {
        if (handle != nullptr) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }
};

// Its place in sounds_ plus one is its SoundId. The path is kept because a whole sound is decoded
// at its first play and a stream opens the file anew at each play.
struct Sound {
    std::string path;
    engine::SoundKind kind;
    // Stays 0 until the first successful play, then is shared by every channel playing this sound
    // and freed only with the mixer.
    ALuint buffer = 0;  // whole sounds only
};

// One playback of a streamed sound, with a decoder of its own, so two channels can play the same
// track at different positions. Its OpenAL buffers are not freed by its destruction: stopChannel
// deletes them first.
struct Stream {
    std::unique_ptr<Decoder> decoder;
    std::array<ALuint, streamBuffers> buffers{};
    // Repeats still to come after the current pass; a negative count is never lowered and so
    // repeats without end.
    int loopsLeft = 0;
    // Set once the decoder has run out with no repeats left. Buffers already queued may still be
    // sounding then.
    bool ended = false;
};

struct Channel {
    ALuint source = 0;
    // Zero when idle. A whole sound that runs out by itself leaves its id here until the next stop
    // or play, so isPlaying also asks the source.
    engine::SoundId sound = 0;
    std::unique_ptr<Stream> stream;
    // Belongs to the channel, not the sound: it survives stopChannel and is applied again by the
    // next play.
    float volume = 1;
    bool fading = false;
    float fadeFrom = 1;
    float fadeTo = 1;
    Milliseconds fadeStart{0};
    Milliseconds fadeTime{0};
    engine::FadeEnd fadeEnd = engine::FadeEnd::keepPlaying;
};

class OpenAlAudio final : public engine::AudioDevice {
public:
    // Takes over the device and context, which the destructor releases. The context must be
    // current before any source is made, since OpenAL calls act on the current context.
    OpenAlAudio(const FolderAssets& assets, ALCdevice* device, ALCcontext* context)
        : assets_(assets), device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }

    // The order matters: OpenAL will not delete a buffer still attached to a source, so all
    // channels are stopped before the sounds' buffers go. The context is released before it is
    // destroyed, and destroyed before its device closes.
    ~OpenAlAudio() override {
        for (Channel& channel : channels_) {
            stopChannel(channel);
            alDeleteSources(1, &channel.source);
        }
        for (Sound& sound : sounds_)
            if (sound.buffer != 0)
                alDeleteBuffers(1, &sound.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* device() const { return device_; }

    int channelCount() const override { return channelTotal; }

    // Returns 0 for a path that is not found or cannot be decoded. Sounds are never removed, so an
    // id stays valid as long as the mixer, and loading a path twice gives two ids.
    engine::SoundId load(std::string_view path, engine::SoundKind kind) override {
        auto full = assets_.locate(path);
        if (!full || !assets_.exists(path))
            return 0;
        Sound sound{full->string(), kind};
        // A file that cannot be decoded is refused now; a whole sound is decoded when first played,
        // so start-up does not wait for every effect of the game.
        Decoder probe;
        if (!probe.open(sound.path))
            return 0;
        sounds_.push_back(std::move(sound));
        return static_cast<engine::SoundId>(sounds_.size());
    }

    // A bad channel number or id changes nothing, so whatever was playing goes on. A decoding
    // failure comes after the stop and leaves the channel silent.
    void play(int number, engine::SoundId soundId, int loops) override {
        Channel* channel = at(number);
        if (channel == nullptr || soundId < 1 || static_cast<std::size_t>(soundId) > sounds_.size())
            return;
        stopChannel(*channel);
        Sound& sound = sounds_[static_cast<std::size_t>(soundId) - 1];
        if (sound.kind == engine::SoundKind::whole && sound.buffer == 0 && !decodeWhole(sound))
            return;
        channel->sound = soundId;
        alSourcef(channel->source, AL_GAIN, channel->volume);
        if (sound.kind == engine::SoundKind::whole) {
            if (loops == engine::playForever) {
                alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(sound.buffer));
                alSourcei(channel->source, AL_LOOPING, AL_TRUE);
            } else {
                alSourcei(channel->source, AL_LOOPING, AL_FALSE);
                // The same buffer is queued once for the first pass and once for each repeat:
                // loops = 2 gives three entries.
                std::vector<ALuint> queue(static_cast<std::size_t>(std::max(0, loops)) + 1, sound.buffer);
                alSourceQueueBuffers(channel->source, static_cast<ALsizei>(queue.size()), queue.data());
            }
            alSourcePlay(channel->source);
            return;
        }
        auto stream = std::make_unique<Stream>();
        stream->decoder = std::make_unique<Decoder>();
        // No OpenAL buffers exist yet at this point, so dropping the stream frees everything it
        // holds.
        if (!stream->decoder->open(sound.path)) {
            channel->sound = 0;
            return;
        }
        stream->loopsLeft = loops;
        alGenBuffers(streamBuffers, stream->buffers.data());
        // A looping source never reports its queued buffers as processed, which would leave refill
        // nothing to replace; repeats are made by fill instead.
        alSourcei(channel->source, AL_LOOPING, AL_FALSE);
        // A short track needs fewer than four buffers. At 44100 Hz stereo, 0.6 seconds played once
        // is 105840 bytes: two full buffers, one of 17640 bytes, and a fourth that is never queued
        // but is still deleted with the rest.
        for (ALuint buffer : stream->buffers)
            if (fill(*stream, buffer))
                alSourceQueueBuffers(channel->source, 1, &buffer);
        channel->stream = std::move(stream);
        alSourcePlay(channel->source);
    }

    void stop(int number) override {
        if (Channel* channel = at(number))
            stopChannel(*channel);
    }

    bool isPlaying(int number) const override {
        const Channel* channel = at(number);
        if (channel == nullptr || channel->sound == 0)
            return false;
        // Until the decoder has run out, a stream counts as playing even if its source has
        // starved, because the next refill starts it again.
        if (channel->stream)
            return !channel->stream->ended || sourcePlaying(*channel);
        return sourcePlaying(*channel);
    }

    void setVolume(int number, float volume) override {
        if (Channel* channel = at(number)) {
            // Setting a volume cancels a running fade, along with the stop it may have had at its
            // end.
            channel->fading = false;
            channel->volume = volume;
            alSourcef(channel->source, AL_GAIN, volume);
        }
    }

    float volume(int number) const override {
        const Channel* channel = at(number);
        return channel != nullptr ? channel->volume : 0;
    }

    void fade(int number, float volume, Milliseconds time, engine::FadeEnd end) override {
        Channel* channel = at(number);
        if (channel == nullptr)
            return;
        channel->fading = true;
        // Starting from the present volume lets a new fade replace an unfinished one without a
        // jump.
        channel->fadeFrom = channel->volume;
        channel->fadeTo = volume;
        // The start is the time of the last update, not of this call. The step below applies at
        // once, so a fade of no length ends, and may stop the channel, before this returns.
        channel->fadeStart = now_;
        channel->fadeTime = time;
        channel->fadeEnd = end;
        stepFade(*channel);
    }

    void update(Milliseconds now) override {
        // The clock never runs backwards: an earlier time is ignored, so a fade cannot reverse.
        now_ = std::max(now_, now);
        for (Channel& channel : channels_) {
            // The fade goes first because its end may stop the channel and drop the stream, which
            // is why the stream is tested afterwards.
            stepFade(channel);
            if (channel.stream)
                refill(channel);
        }
    }

    std::optional<Milliseconds> nextUpdate() const override {
        // Only fades and streams need turns; a whole sound at steady volume is played out by
        // OpenAL alone. The pointer difference plus one turns an array place back into a channel
        // number.
        bool busy = std::any_of(channels_.begin(), channels_.end(), [this](const Channel& channel) {
            return channel.fading ||
                   (channel.stream && isPlaying(static_cast<int>(&channel - channels_.data()) + 1));
        });
        if (!busy)
            return std::nullopt;
        return now_ + refillInterval;
    }

    void suspend() override {
        for (Channel& channel : channels_)
            if (sourcePlaying(channel))
                alSourcePause(channel.source);
    }

    void resume() override {
        for (Channel& channel : channels_) {
            ALint state = 0;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            // Only what suspend paused is started, so channels that were idle or finished stay
            // quiet.
            if (state == AL_PAUSED)
                alSourcePlay(channel.source);
        }
    }

private:
    Channel* at(int number) {
        return number >= 1 && number <= channelTotal ? &channels_[static_cast<std::size_t>(number) - 1]
                                                     : nullptr;
    }
    const Channel* at(int number) const {
        return number >= 1 && number <= channelTotal ? &channels_[static_cast<std::size_t>(number) - 1]
                                                     : nullptr;
    }

    static bool sourcePlaying(const Channel& channel) {
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // Detaching buffer 0 empties the source's queue, which OpenAL allows only once the source has
    // stopped, and the stream's buffers can be deleted only after that. Calling it on an idle
    // channel does no harm.
    void stopChannel(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        if (channel.stream) {
            alDeleteBuffers(streamBuffers, channel.stream->buffers.data());
            channel.stream.reset();
        }
        channel.sound = 0;
        channel.fading = false;
    }

    // On failure the sound's buffer stays 0, so the next play tries again.
    static bool decodeWhole(Sound& sound) {
        Decoder decoder;
        if (!decoder.open(sound.path))
            return false;
        std::vector<unsigned char> pcm;
        std::vector<unsigned char> chunk;
        while (decoder.read(chunk, std::size_t{1} << 16) > 0)
            pcm.insert(pcm.end(), chunk.begin(), chunk.end());
        if (pcm.empty())
            return false;
        alGenBuffers(1, &sound.buffer);
        alBufferData(sound.buffer, decoder.format(), pcm.data(), static_cast<ALsizei>(pcm.size()),
                     static_cast<ALsizei>(decoder.rate));
        return true;
    }

    // Fills one buffer from the stream, rewinding at the end while loops remain.
    bool fill(Stream& stream, ALuint buffer) {
        std::vector<unsigned char> chunk;
        std::vector<unsigned char> part;
        // Reading goes on across a rewind until the buffer is full, so a loop's join falls inside
        // a buffer. With 10000 bytes left and one repeat, the buffer takes those, then 34100 from
        // the start of the track.
        while (chunk.size() < streamChunkBytes && !stream.ended) {
            stream.decoder->read(part, streamChunkBytes - chunk.size());
            chunk.insert(chunk.end(), part.begin(), part.end());
            if (part.empty()) {
                if (stream.loopsLeft == 0) {
                    stream.ended = true;
                } else {
                    if (stream.loopsLeft > 0)
                        --stream.loopsLeft;
                    stream.decoder->rewind();
                }
            }
        }
        // Nothing was left to decode, so the caller keeps this buffer out of the queue.
        if (chunk.empty())
            return false;
        alBufferData(buffer, stream.decoder->format(), chunk.data(), static_cast<ALsizei>(chunk.size()),
                     static_cast<ALsizei>(stream.decoder->rate));
        return true;
    }

    void refill(Channel& channel) {
        Stream& stream = *channel.stream;
        ALint processed = 0;
        alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.source, 1, &buffer);
            if (fill(stream, buffer))
                alSourceQueueBuffers(channel.source, 1, &buffer);
        }
        // A source starved by a late refill stops; start it again on what is queued.
        ALint queued = 0;
        alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        // A paused source is not AL_STOPPED, so an update during a suspension does not start it.
        if (queued > 0 && state == AL_STOPPED)
            alSourcePlay(channel.source);
        // The track has played to its last buffer. Stopping destroys the stream that the local
        // reference names, so nothing may use it after this.
        if (queued == 0 && stream.ended)
            stopChannel(channel);
    }

    void stepFade(Channel& channel) {
        if (!channel.fading)
            return;
        // A time of zero or less counts as complete, which also avoids dividing by zero. Otherwise
        // the fade is linear: from 1 to 0 over 1000 ms, the volume after 250 ms is 0.75.
        double progress = channel.fadeTime.count() <= 0
                              ? 1.0
                              : std::clamp(static_cast<double>((now_ - channel.fadeStart).count()) /
                                               static_cast<double>(channel.fadeTime.count()),
                                           0.0, 1.0);
        channel.volume =
            static_cast<float>(channel.fadeFrom + (channel.fadeTo - channel.fadeFrom) * progress);
        alSourcef(channel.source, AL_GAIN, channel.volume);
        if (progress >= 1) {
            channel.fading = false;
            // The channel keeps the volume the fade ended on, so after a fade to 0 the next sound
            // is silent until a volume is set.
            if (channel.fadeEnd == engine::FadeEnd::stop)
                stopChannel(channel);
        }
    }

    // Held by reference, so the assets must outlive the mixer.
    const FolderAssets& assets_;
    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Sound> sounds_;
    std::array<Channel, channelTotal> channels_;
    Milliseconds now_{0};
};

}  // namespace

std::unique_ptr<engine::AudioDevice> openOpenAlAudio(const FolderAssets& assets, AudioOutput output,
                                                     std::string* whyNot) {
    auto fail = [&](const char* reason) -> std::unique_ptr<engine::AudioDevice> {
        if (whyNot != nullptr)
            *whyNot = reason;
        return nullptr;
    };
    // OpenAL Soft reports a machine without sound at length; the game says it in one line instead.
    if (std::getenv("ALSOFT_LOGLEVEL") == nullptr)
        setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (mpg123_init() != MPG123_OK)
        return fail("the MP3 decoder did not start");
    ALCdevice* device = nullptr;
    std::vector<ALCint> attributes;
    if (output == AudioOutput::loopback) {
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE)
            return fail("no loopback device");
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        // A loopback device must be told its output format, and this one is what renderLoopback's
        // callers receive: interleaved stereo shorts at 44100 Hz. The closing 0 ends the list.
        attributes = {ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,
                      ALC_SHORT_SOFT,
                      ALC_FREQUENCY,
                      44100,
                      0};
    } else {
        device = alcOpenDevice(nullptr);
        attributes = {0};
    }
    if (device == nullptr)
        return fail("no audio device");
    ALCcontext* context = alcCreateContext(device, attributes.data());
    // The mixer that would own the device does not exist yet, so it is closed here.
    if (context == nullptr) {
        alcCloseDevice(device);
        return fail("the audio device refused a mixer");
    }
    return std::make_unique<OpenAlAudio>(assets, device, context);
}

// The samples must have room for two shorts a frame: 441 frames, 10 ms, need 882. With any other
// kind of AudioDevice the samples are left untouched.
void renderLoopback(engine::AudioDevice& device, short* samples, int frames) {
    auto* openAl = dynamic_cast<OpenAlAudio*>(&device);
    if (openAl != nullptr)
        alcRenderSamplesSOFT(openAl->device(), samples, frames);
}

}  // namespace velmoria::platform
