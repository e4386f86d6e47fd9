// A piece of a room that runs on its own while the room is on screen (an ambience loop, clouds,
// shimmering water, birds): the room tells it when it comes on screen and when it is hidden, so
// that no scene has to remember to stop it.
#pragma once

namespace velmoria::game {

// When a room part starts: by itself as the room comes on screen, or when the scene asks (a
// fountain's water only shimmers once the fountain runs).
enum class Begin { withRoom, whenAsked };

class RoomPart {
public:
    virtual ~RoomPart() = default;
    // Before the room comes on screen, after the scene's own restore.
    virtual void willShow() {}
    // Once the room is on screen, before the scene's own arrival.
    virtual void didShow() {}
    // The room is about to leave: whatever runs stops or fades out, and nothing starts again.
    virtual void hidden() {}
};

}  // namespace velmoria::game
