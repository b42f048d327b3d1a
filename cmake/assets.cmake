# Art and sound are built beside the programs, laid out as they are installed.
set(KOIKOI_ASSET_DIR ${PROJECT_BINARY_DIR}/share/koikoi)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/* ${PROJECT_SOURCE_DIR}/tools/assets/*.py)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${KOIKOI_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_sources}
  COMMENT "Building art and sound")
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)

install(DIRECTORY ${KOIKOI_ASSET_DIR} DESTINATION share)
install(FILES ${KOIKOI_ASSET_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME koikoi.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/koikoi.desktop DESTINATION share/applications)
