// The order of Orvandel's lines over the visits to the crystal ball.
#include "game/scenes/lab/crystal_ball/conversation.hpp"

#include <array>

namespace velmoria::game::crystal_ball {

// Takes the first completion step still unset, so the order of the tests matters. The ball keeps
// the result for the whole visit, because beginning the third visit sets the step that would turn
// a second call's answer into later.
Visit visitNow(const Steps& steps) {
    if (!steps.labLowerRightOrvandelConversation1Completed)
        return Visit::first;
    if (!steps.labLowerRightOrvandelReturn1Completed)
        return Visit::second;
    if (!steps.labLowerRightOrvandelReturn2Completed)
        return Visit::third;
    return Visit::later;
}

Line openingLine(Visit visit) {
    switch (visit) {
        case Visit::first:
            return {Text::labLowerRightOrvandel1, 6};
        case Visit::second:
            return {Text::labLowerRightOrvandelReturn1, 6};
        case Visit::third:
            return {Text::labLowerRightOrvandelReturn2, 5};
        case Visit::later:
            break;
    }
    return {Text::labLowerRightOrvandelReturn3, 5};
}

ContinueTap continueTap(const Steps& steps) {
    struct NextLine {
        bool Steps::*mark;
        Line line;
    };
    static constexpr std::array lines{
        NextLine{&Steps::labLowerRightOrvandelText2Shown, {Text::labLowerRightOrvandel2, 6}},
        NextLine{&Steps::labLowerRightOrvandelText3Shown, {Text::labLowerRightOrvandel3, 4}},
        NextLine{&Steps::labLowerRightOrvandelText4Shown, {Text::labLowerRightOrvandel4, 6}},
    };
    for (const auto& [mark, line] : lines)
        if (!(steps.*mark))
            return {ContinueTap::Kind::nextLine, mark, line};
    // The ball clears the three marks only as a first visit begins, so on the second visit a tap
    // passes the loop and reaches the pedestal.
    if (!steps.labLowerRightOrvandelConversation1Completed)
        return {ContinueTap::Kind::vision, &Steps::labLowerRightOrvandelConversation1Completed};
    if (!steps.labLowerRightOrvandelReturn1Completed)
        return {ContinueTap::Kind::pedestal, &Steps::labLowerRightOrvandelReturn1Completed};
    // The mark is null here, so check the kind before using it.
    return {};
}

}  // namespace velmoria::game::crystal_ball
