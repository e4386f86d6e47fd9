// A close-up: a zoomed part of a room, with a back button at the lower left and the back and
// escape keys, both leading back to the room it belongs to.
#pragma once

#include "game/forms/room.hpp"

namespace velmoria::game {

class CloseUp : public Room {
public:
    CloseUp(Game& owner, SceneInfo info, std::string_view parent) : Room(owner, info), parent_(parent) {}
    CloseUp(Game& owner, SceneInfo info, const SceneInfo& parent) : CloseUp(owner, info, parent.name) {}

    std::string_view parent() const { return parent_; }
    engine::Picture* backButton() const { return backButton_.get(); }

protected:
    // Builds the back button over everything else, once the scene's own build is done; a close-up
    // calls it last.
    void addBackButton();
    // The back button, or the back or escape key going down. Ignored while a sequence that
    // leaves the close-up runs.
    virtual void goBack();
    // How far right of the visible left edge the back button stands after a resize: where it was
    // built (60 units, or 85 on a wide screen), except in the house's puzzles, which stand it a
    // little further in.
    virtual double backButtonInset() const;

    void lock() override;
    void unlock() override;
    void showBackButton(bool shown);

private:
    void placeBackButton(double inset);
    std::string_view parent_;
    engine::Handle<engine::Picture> backButton_;
};

}  // namespace velmoria::game
