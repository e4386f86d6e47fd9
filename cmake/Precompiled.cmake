# Precompiled headers: the JSON library and the engine's header are most of what every scene file
# parses, so each target reads them once. The engine's own files see only the libraries, so their
# private names never meet the engine's public ones.
function(velmoria_precompile target)
  set(headers <functional> <map> <memory> <optional> <string> <string_view> <vector> <nlohmann/json.hpp>)
  if(ARGN STREQUAL "WITH_ENGINE")
    list(APPEND headers "${CMAKE_SOURCE_DIR}/src/engine/engine.hpp")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
