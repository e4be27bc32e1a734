# The Windows game's own executable settings (included by CMakeLists.txt
# when cross-building for Windows; scripts/windows puts the zip together).
# The runner takes the same resources, for the same paths.
enable_language(RC)
# A window of its own, no console; the manifest makes UTF-8 the code page of
# every narrow call (paths with any letters in them, on Windows 10 1903 and
# later) and the game aware of the display's real pixels, so that the scale
# it picks stays sharp instead of being stretched by Windows.
set(ZAPPOLO_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/zappolo.rc)
target_sources(zappolo PRIVATE ${ZAPPOLO_WINDOWS_RESOURCES})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/zappolo.rc PROPERTIES OBJECT_DEPENDS
                            ${CMAKE_CURRENT_LIST_DIR}/zappolo.manifest)
target_link_options(zappolo PRIVATE -mwindows)
