# The sample icons (tools/art/icons.cpp), made at build time from the names in icons.txt into
# build/<preset>/art/icons; the local servers' icon bundle carries them (tests/peers/local_fixtures.js).
# The portraits take their units' names from the sample tables the servers ship.
add_executable(art_icons ${CMAKE_CURRENT_LIST_DIR}/icons.cpp)
target_link_libraries(art_icons PRIVATE PkgConfig::CAIRO PkgConfig::PANGOCAIRO)
set(TOV_ART_ICONS_DIR ${CMAKE_BINARY_DIR}/art/icons)
set(TOV_ART_TABLES ${CMAKE_SOURCE_DIR}/tests/peers/fixtures/tables)
add_custom_command(
  OUTPUT ${TOV_ART_ICONS_DIR}/icons.stamp
  # Under the sanitizing presets fontconfig's own caches read as leaks; they are not ours.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:art_icons> ${CMAKE_CURRENT_LIST_DIR}/icons.txt ${TOV_ART_ICONS_DIR} ${TOV_ART_TABLES}
  DEPENDS art_icons ${CMAKE_CURRENT_LIST_DIR}/icons.txt ${TOV_ART_TABLES}/unit.json ${TOV_ART_TABLES}/monster.json
          ${TOV_ART_TABLES}/TextCommon.json
  COMMENT "Sample icons")
add_custom_target(art_icons_png ALL DEPENDS ${TOV_ART_ICONS_DIR}/icons.stamp)
