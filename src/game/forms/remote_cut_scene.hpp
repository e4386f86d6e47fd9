// Remote cut-scenes: an act in one scene (a lever pulled, a puzzle solved) shown where it takes
// effect, in another scene, and then the player is brought back. One table holds every such pair;
// the sending scene and the target scene each play their side of it through this form.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/forms/close_up.hpp"

namespace velmoria::game {

// A cut-scene plays in a locked target with the display hidden; a hop (the crystal ball's) leaves
// the display as the conversation left it and keeps the music playing.
enum class RemoteKind { cutScene, hop };

// Every remote cut-scene of the game, by what the player sees happen.
enum class Remote {
    hallDrain,               // the lobby right room's lever drains the lab hall
    hallRightDoor,           // room left bottom's lever opens the hall's right door
    hallFloorDoor,           // the beach lab right's lever opens the hall's floor door
    lobbyRightHatch,         // the lobby top's floor puzzle opens the lobby right's hatch
    beachPlatform,           // room right bottom's lever lifts the beach platform
    roomRightBottomMachine,  // the balcony machine starts the machine in room right bottom
    altarPedestal,           // the acropolis columns raise the altar's pedestal
    temple2Cage,             // the crystal ball's first vision: temple 2 tries to raise the cage
    lowerLeftPedestal,       // the crystal ball's return: the lower left pedestal rises
};

struct RemoteCutScene {
    Remote name;
    std::string_view sender;         // the scene whose act sets the trigger (for the record)
    bool Steps::*trigger;            // saved by the sender as the act happens
    engine::Milliseconds fadeAfter;  // from the act to the sender's fade to the target
    std::string_view target;         // where the effect is seen
    bool Steps::*effect;             // saved by the target before anything moves
    engine::Milliseconds endTime;    // from the target's show to its fade back
    std::string_view backTo;         // where the player is faded back to
    RemoteKind kind = RemoteKind::cutScene;
};

// The table, in the order a target tests its cut-scenes.
std::span<const RemoteCutScene> remoteCutScenes();
const RemoteCutScene& remoteCutScene(Remote name);
// The first cut-scene due at the target: its trigger saved, its effect not. A trigger saved
// without its fade (the game closed in between) leaves it due, however the player next arrives.
const RemoteCutScene* dueRemoteCutScene(const Steps& steps, std::string_view target);

// The two sides of the table for a scene of any form: a room, a close-up or a puzzle screen.
template <class Form>
class RemoteScene : public Form {
public:
    using Form::Form;

protected:
    // What a target shows of each of its cut-scenes, on the scene's own timers from the show.
    using Effect = std::pair<Remote, std::function<void()>>;

    // The sending side, as the act happens: the trigger saved, then (for a cut-scene) the display
    // hidden and the touch areas off, a close-up's back button and keys too; a room's items stay
    // takeable. The scene plays its own animation meanwhile; after the table's delay popups are
    // held back and it fades to the target, with the soundtrack swap a puzzle screen asks for.
    void sendRemote(Remote name, std::optional<Soundtrack> soundtrack = std::nullopt) {
        const RemoteCutScene& row = remoteCutScene(name);
        this->reach(this->steps.*row.trigger);
        const LinkLock lockKind = row.kind == RemoteKind::cutScene ? LinkLock::lockRoom : LinkLock::liveRoom;
        if constexpr (std::is_base_of_v<CloseUp, Form>)
            this->beginSequenceToScene(lockKind);
        else if (lockKind == LinkLock::lockRoom)
            this->lock();
        this->after(row.fadeAfter, [this, &row, soundtrack] {
            this->game.preventPopups = true;
            if (soundtrack)
                this->finishSequence(Way::fade, row.target, engine::Milliseconds{0}, *soundtrack);
            else
                this->finishSequence(Way::fade, row.target);
        });
    }

    // The target side, from arrived(): at most one cut-scene a showing, the first due in the
    // table's order. Its effect step is saved at once, so it never plays twice and a game closed
    // during it resumes with the effect in place; the touch areas are off (a cut-scene keeps the
    // display hidden) until, at the table's end time, popups are let through again and the player
    // is faded back. True when one plays; when none does the room shows itself as on any visit.
    bool playDueRemote(std::initializer_list<Effect> effects) {
        const RemoteCutScene* due = dueRemoteCutScene(this->steps, this->info().name);
        if (due == nullptr)
            return false;
        const RemoteCutScene& row = *due;
        const LinkLock lockKind = row.kind == RemoteKind::cutScene ? LinkLock::lockRoom : LinkLock::lockAreas;
        std::function<void()> effect;
        for (const auto& [name, shows] : effects)
            if (name == row.name)
                effect = shows;
        this->playLink(this->steps.*row.effect, lockKind, [this, &row, &effect] {
            this->beginSequenceToScene();
            if (effect)
                effect();
            this->after(row.endTime, [this, &row] {
                this->game.preventPopups = false;
                this->finishSequence(Way::fade, row.backTo);
            });
        });
        return true;
    }
};

}  // namespace velmoria::game
