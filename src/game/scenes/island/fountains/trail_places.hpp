// Where the trails' touch areas lie, in content units; the studio builds each trail's path, gate,
// hive, bridge and aqueduct to stand in these boxes.
#pragma once

#include "engine/geometry.hpp"

namespace velmoria::game {

namespace trail1 {
inline constexpr engine::Box leftEdge{0, 220, 150, 420};
inline constexpr engine::Box rightEdge{874, 220, 150, 420};
inline constexpr engine::Box gate{396, 170, 220, 300};  // the steps up to the mountain gate
inline constexpr engine::Point gateFocus{506, 265};
inline constexpr engine::Box aqueductLeft{40, 80, 440, 80};
inline constexpr engine::Box aqueductRight{544, 80, 440, 80};
}  // namespace trail1

namespace trail2 {
inline constexpr engine::Box leftEdge{0, 220, 150, 380};
inline constexpr engine::Box rightEdge{874, 220, 150, 380};
inline constexpr engine::Box pathDown{330, 500, 380, 110};  // the path down to the bridge troll
inline constexpr engine::Box aqueductLeft{40, 80, 440, 80};
inline constexpr engine::Box aqueductRight{544, 80, 440, 80};
inline constexpr engine::Box beehive{620, 250, 150, 190};
}  // namespace trail2

namespace trail3 {
inline constexpr engine::Point millPathCentre{150, 560};
inline constexpr engine::Size millPathSize{300, 120};
inline constexpr double millPathTilt = 30;
inline constexpr engine::Box trail2PathUpper{110, 160, 110, 80};
inline constexpr engine::Box trail2PathLower{60, 230, 180, 90};
inline constexpr engine::Point trail2Focus{155, 207};
inline constexpr engine::Box bridge{600, 300, 380, 170};
inline constexpr engine::Point lighthouseFocus{895, 348};
}  // namespace trail3

}  // namespace velmoria::game
