# The sample icons (tools/art/icons.cpp), made at build time from the names in icons.txt into
# build/<preset>/art/icons; the local servers' icon bundle carries them (tests/peers/local_fixtures.js).
add_executable(art_icons ${CMAKE_CURRENT_LIST_DIR}/icons.cpp)
target_link_libraries(art_icons PRIVATE PkgConfig::CAIRO PkgConfig::PANGOCAIRO)
set(TOV_ART_ICONS_DIR ${CMAKE_BINARY_DIR}/art/icons)
add_custom_command(
  OUTPUT ${TOV_ART_ICONS_DIR}/icons.stamp
  # Under the sanitizing presets fontconfig's own caches read as leaks; they are not ours.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:art_icons> ${CMAKE_CURRENT_LIST_DIR}/icons.txt ${TOV_ART_ICONS_DIR}
  DEPENDS art_icons ${CMAKE_CURRENT_LIST_DIR}/icons.txt
  COMMENT "Sample icons")
add_custom_target(art_icons_png ALL DEPENDS ${TOV_ART_ICONS_DIR}/icons.stamp)
