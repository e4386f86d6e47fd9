# The outside addresses of a release: the store pages, the maker's pages, the promoted games and
# the walkthrough clips. The source holds placeholders (game/build.hpp); a release names a JSON file
# of its own in VELMORIA_ADDRESSES, one string for each address it sets, for example
#   { "website": "https://velmoria.example/", "support": "https://velmoria.example/help" }
# The keys are the names in game::Addresses. Each value must be a web address with nothing in it
# that could end the string it is written into.
set(VELMORIA_ADDRESSES "" CACHE FILEPATH "A JSON file of the outside addresses that this build sets")

set(velmoria_address_keys
  reviewAppleDesktop reviewAppleMobile reviewAmazon reviewNook reviewAndroid
  makerAppleStore makerAmazonStore makerGoogleStore makerGoogleSearch makerWindowsStore
  website support privacyPolicy facebook twitter instagram youtube
  firstPromotedGame secondPromotedGame walkthroughVideoBase walkthroughVideoOptions)

function(velmoria_write_addresses output)
  set(lines "// Made by the build from VELMORIA_ADDRESSES; each line sets one of game::Addresses.\n")
  if(VELMORIA_ADDRESSES)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VELMORIA_ADDRESSES}")
    file(READ "${VELMORIA_ADDRESSES}" json)
    string(JSON count ERROR_VARIABLE error LENGTH "${json}")
    if(error)
      message(FATAL_ERROR "VELMORIA_ADDRESSES: ${VELMORIA_ADDRESSES} is not a JSON object: ${error}")
    endif()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      if(count EQUAL 0)
        break()
      endif()
      string(JSON key MEMBER "${json}" ${index})
      string(JSON value GET "${json}" "${key}")
      if(NOT key IN_LIST velmoria_address_keys)
        message(FATAL_ERROR "VELMORIA_ADDRESSES: no address is called \"${key}\"")
      endif()
      # The options of the clip player are a query string; every other value is a web address.
      if(key STREQUAL "walkthroughVideoOptions")
        set(pattern "^[?&=A-Za-z0-9_.-]*$")
      else()
        set(pattern "^https?://[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+$")
      endif()
      if(NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "VELMORIA_ADDRESSES: \"${key}\" is not a plain web address: ${value}")
      endif()
      string(APPEND lines "build.addresses.${key} = \"${value}\";\n")
    endforeach()
  endif()
  file(CONFIGURE OUTPUT "${output}" CONTENT "${lines}")
endfunction()
