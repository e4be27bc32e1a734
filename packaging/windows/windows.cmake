# The Windows game's own executable settings (included by CMakeLists.txt
# when cross-building for Windows; scripts/windows puts the zip together).
# The runner takes the same resources, for the same paths.
enable_language(RC)
# A window of its own, no console; the manifest makes UTF-8 the code page of
# every narrow call (paths with any letters in them, on Windows 10 1903 and
# later) and the game aware of the display's real pixels, so that the scale
# it picks stays sharp instead of being stretched by Windows.
# The icon Explorer, the task bar and Alt+Tab show is the desktop icons'
# PNGs packed into one .ico at build time (make_ico.py), the same drawing the
# Linux menus and the page show.
set(ZAPPOLO_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/zappolo.rc)
set(icon_pngs "")
foreach(size 48 64 128 256)
  list(APPEND icon_pngs ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/zappolo.png)
endforeach()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zappolo.ico
                   COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/make_ico.py ${CMAKE_CURRENT_BINARY_DIR}/zappolo.ico
                           ${icon_pngs}
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_ico.py ${icon_pngs}
                   COMMENT "Packing the Windows icon")
add_custom_target(zappolo_windows_icon DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zappolo.ico)
target_sources(zappolo PRIVATE ${ZAPPOLO_WINDOWS_RESOURCES})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/zappolo.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/zappolo.manifest;${CMAKE_CURRENT_BINARY_DIR}/zappolo.ico"
  INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR})
add_dependencies(zappolo zappolo_windows_icon)
target_link_options(zappolo PRIVATE -mwindows)
