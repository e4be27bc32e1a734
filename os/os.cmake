# The operating system's own calls, behind the headers in os/: one
# implementation file per concern and per system, each system's folder built
# only where that system is, and its libraries looked for only there. A new
# system adds its folder's files to the same three libraries.

# Files, per-user folders, local time, the heap, the environment and the
# standard streams: every front end (the page uses the file calls of the
# recordings, built but never reached there).
set(os_sources "")
if(UNIX)
  file(GLOB posix_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/posix/*.cpp)
  list(APPEND os_sources ${posix_sources})
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  file(GLOB glibc_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/glibc/*.cpp)
  list(APPEND os_sources ${glibc_sources})
endif()
# Windows: every concern of the base library in one folder; the window
# system's and the fonts' files go to their own libraries below.
set(windows_window_sources ${CMAKE_CURRENT_LIST_DIR}/windows/key_repeat.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/windows/window_manager.cpp)
set(windows_font_sources ${CMAKE_CURRENT_LIST_DIR}/windows/fonts.cpp)
if(WIN32)
  file(GLOB windows_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/windows/*.cpp)
  list(REMOVE_ITEM windows_sources ${windows_window_sources} ${windows_font_sources})
  list(APPEND os_sources ${windows_sources})
endif()
# Reading a font file's own names needs no system: built everywhere, tested
# on Linux, used where no font service matches families (Windows); so does
# reading the desktop's user-dirs.dirs (its text, read by posix/). The file
# calls and the file stream are written once, over each system's few calls
# (file_handle.h, file_out.h).
list(APPEND os_sources ${CMAKE_CURRENT_LIST_DIR}/font_names.cpp ${CMAKE_CURRENT_LIST_DIR}/file_out.cpp
     ${CMAKE_CURRENT_LIST_DIR}/files.cpp ${CMAKE_CURRENT_LIST_DIR}/xdg_user_dirs.cpp)
add_library(zappolo_os STATIC ${os_sources})
target_include_directories(zappolo_os PUBLIC ${CMAKE_SOURCE_DIR})
if(WIN32)
  target_link_libraries(zappolo_os PUBLIC shell32 ole32)
endif()

if(EMSCRIPTEN)
  return()  # the page has its browser for a window system and its fonts
endif()

# The window system under the desktop's windows: hints to the window manager,
# the keys held down, the keyboard's repeat rate.
if(WIN32)
  add_library(zappolo_os_window STATIC ${windows_window_sources})
  target_link_libraries(zappolo_os_window PUBLIC zappolo_os)
  add_library(zappolo_os_fonts STATIC ${windows_font_sources})
  target_link_libraries(zappolo_os_fonts PUBLIC zappolo_os)
elseif(UNIX AND NOT APPLE)
  find_package(X11 REQUIRED)
  file(GLOB window_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/x11/*.cpp)
  add_library(zappolo_os_window STATIC ${window_sources})
  target_link_libraries(zappolo_os_window PUBLIC zappolo_os X11::X11)
endif()

# The font service the desktop's and the runner's text find their faces with.
if(UNIX)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  file(GLOB font_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fontconfig/*.cpp)
  add_library(zappolo_os_fonts STATIC ${font_sources})
  target_link_libraries(zappolo_os_fonts PUBLIC zappolo_os PkgConfig::FONTCONFIG)
endif()
