// Schools of fish swimming past the windows of the underwater rooms. Each room keeps its own set,
// started on its own scope, so leaving one underwater room for another never stops the new room's fish.
#pragma once

#include <random>

#include "engine/engine.hpp"
#include "game/lib/device.hpp"

namespace velmoria::game {

class SwimmingFish {
public:
    // Puts the four pictures into the room's view, out of sight; a room inserts them right after its
    // water background, so that only its windows show them.
    SwimmingFish(engine::Engine& engine, engine::Scope& room, engine::Group& view, const Geometry& geometry,
                 std::mt19937& random);

    // Both schools start at once, each on its own.
    void show();
    // Stops the crossings and takes the pictures away.
    void cancel();

private:
    struct School {
        engine::Handle<engine::Picture> facingLeft;
        engine::Handle<engine::Picture> facingRight;
        double smallScale, largeScale;
        int shortestTime, longestTime;
        double turn;  // school 2 swims tilted
        bool nextFromRight = true;
    };
    void cross(School& school);

    engine::Scope& room_;
    const Geometry& geometry_;
    std::mt19937& random_;
    School schools_[2];
    bool cancelled_ = false;
};

}  // namespace velmoria::game
