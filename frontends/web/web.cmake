# The browser build, configured with emcmake (make web): the game's own
# libraries, compiled as they are, under the page's front end. Nothing is
# downloaded: no Emscripten ports, only the system libraries Debian ships.
# The page lands in ZAPPOLO_PAGE_DIR: index.html, its scripts and style,
# the manifest and icons/, the service worker sw.js, zappolo.js,
# zappolo.wasm and fonts/, with compressed twins, and nothing else.
set(ZAPPOLO_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is put together")

file(GLOB ZAPPOLO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/*.cpp)
# The face names come from the desktop's table; the state line is the
# runner's, for the page's tests.
add_executable(zappolo-web ${ZAPPOLO_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/text/faces.cpp)
target_link_libraries(zappolo-web PRIVATE zappolo_game zappolo_render zappolo_state zappolo_record zappolo_help zappolo_away
                                          zappolo_pad zappolo_play zappolo_scores)
# The best scores run once a game: small beats fast in the page's download.
set_source_files_properties(${CMAKE_SOURCE_DIR}/frontends/web/scores_panel.cpp PROPERTIES COMPILE_OPTIONS -Oz)
set_target_properties(zappolo-web PROPERTIES OUTPUT_NAME zappolo SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${ZAPPOLO_PAGE_DIR})
target_link_options(zappolo-web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createZappolo -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0 -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=UTF8ToString)

# The page around the canvas, and its app icons (the desktop's, drawn from
# the game's window icon).
set(page_files language.js page.js page.css touch.js offline.js manifest.webmanifest)
set(page_outputs "")
# Every language's page words, which language.js picks from.
add_custom_command(OUTPUT ${ZAPPOLO_PAGE_DIR}/words.js
                   COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/frontends/web/page_words.py ${CMAKE_SOURCE_DIR}
                           --tables ${ZAPPOLO_PAGE_DIR}/words.js
                   DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/page_words.py ${CMAKE_SOURCE_DIR}/lang/ja.h
                           ${CMAKE_SOURCE_DIR}/lang/en.h)
list(APPEND page_outputs ${ZAPPOLO_PAGE_DIR}/words.js)
# Each with its words filled in from the texts tables (lang/ja.h, lang/en.h).
foreach(f IN LISTS page_files)
  add_custom_command(OUTPUT ${ZAPPOLO_PAGE_DIR}/${f}
                     COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/frontends/web/page_words.py ${CMAKE_SOURCE_DIR}
                             ${CMAKE_SOURCE_DIR}/frontends/web/shell/${f} ${ZAPPOLO_PAGE_DIR}/${f}
                     DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/shell/${f} ${CMAKE_SOURCE_DIR}/frontends/web/page_words.py
                             ${CMAKE_SOURCE_DIR}/lang/ja.h ${CMAKE_SOURCE_DIR}/lang/en.h)
  list(APPEND page_outputs ${ZAPPOLO_PAGE_DIR}/${f})
endforeach()
foreach(size 192 512)
  set(icon ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/zappolo.png)
  add_custom_command(OUTPUT ${ZAPPOLO_PAGE_DIR}/icons/zappolo-${size}.png
                     COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${ZAPPOLO_PAGE_DIR}/icons/zappolo-${size}.png
                     DEPENDS ${icon})
  list(APPEND page_outputs ${ZAPPOLO_PAGE_DIR}/icons/zappolo-${size}.png)
endforeach()

# The fonts, cut down to the characters the game can show, with their
# licences beside them. Debian's own Python runs fonttools.
file(GLOB_RECURSE shown_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lang/*.h ${CMAKE_SOURCE_DIR}/game/screens/*.cpp ${CMAKE_SOURCE_DIR}/game/screens/*.h
     ${CMAKE_SOURCE_DIR}/play/help/*.cpp ${CMAKE_SOURCE_DIR}/play/away/*.cpp
     ${CMAKE_SOURCE_DIR}/frontends/web/shell/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts.stamp
                   COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/frontends/web/fonts.py ${CMAKE_SOURCE_DIR}
                           ${ZAPPOLO_PAGE_DIR}/fonts
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/fonts.stamp
                   DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/fonts.py ${shown_texts})

# Once every file is there: index.html with the fonts' preloads, the service
# worker with the page's list and version, and the compressed twins.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sealed.stamp
                   COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/frontends/web/seal_page.py
                           ${CMAKE_SOURCE_DIR} ${ZAPPOLO_PAGE_DIR}
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sealed.stamp
                   DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/seal_page.py ${CMAKE_SOURCE_DIR}/frontends/web/page_words.py
                           ${CMAKE_SOURCE_DIR}/lang/ja.h ${CMAKE_SOURCE_DIR}/lang/en.h ${CMAKE_SOURCE_DIR}/frontends/web/shell/index.html
                           ${CMAKE_SOURCE_DIR}/frontends/web/shell/sw.js ${page_outputs} ${CMAKE_BINARY_DIR}/fonts.stamp
                           zappolo-web)
add_custom_target(zappolo-page ALL DEPENDS ${CMAKE_BINARY_DIR}/sealed.stamp)
