// Reads a picture's pixel size from the first bytes of a PNG or JPEG file, without decoding it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.hpp"

namespace velmoria::engine {

std::optional<Size> pictureSizeFromBytes(std::string_view bytes);

}  // namespace velmoria::engine
