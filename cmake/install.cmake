# The game finds its assets at ../share/jovra from its executable, so an installed tree may be moved.
install(TARGETS jovra DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/jovra)
install(FILES assets/jovra.desktop DESTINATION share/applications)
install(FILES assets/sprites/menu/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME jovra.svg)
