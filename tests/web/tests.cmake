# The page in Debian's Chromium and Firefox: `make web` puts the page in
# ZAPPOLO_WEB_PAGE first (make test does), and the drivers come from npm as
# the lock file pins them, with no browser of their own.
set(ZAPPOLO_WEB_PAGE "" CACHE PATH "The page that make web put together; empty: no page tests")
if(ZAPPOLO_WEB_PAGE)
  add_test(NAME web.npm COMMAND npm ci --no-audit --no-fund --prefix ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web.npm PROPERTIES LABELS web FIXTURES_SETUP web_npm TIMEOUT 300)
  # npm refuses a Node.js older than package.json's engines allows.
  add_test(NAME web.engines COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/engines_check.sh ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web.engines PROPERTIES LABELS web TIMEOUT 300)
  add_test(NAME web.words COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/words_check.py ${CMAKE_SOURCE_DIR}
                                  ${ZAPPOLO_WEB_PAGE})
  set_tests_properties(web.words PROPERTIES LABELS web)
  foreach(browser chromium firefox)
    add_test(NAME web.page.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/page_test.mjs ${browser}
                                              ${ZAPPOLO_WEB_PAGE} $<TARGET_FILE:zappolo-sim> $<TARGET_FILE:zappolo>)
    # Alone, as the two that time the first frame: other browsers beside it
    # would be timed with it.
    set_tests_properties(web.page.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300 RUN_SERIAL ON)
    add_test(NAME web.offline.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/offline_test.mjs ${browser}
                                                 ${ZAPPOLO_WEB_PAGE})
    set_tests_properties(web.offline.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300)
    add_test(NAME web.pixels.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/pixels_test.mjs ${browser}
                                                ${ZAPPOLO_WEB_PAGE})
    set_tests_properties(web.pixels.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300)
    add_test(NAME web.language.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/language_test.mjs ${browser}
                                                  ${ZAPPOLO_WEB_PAGE} $<TARGET_FILE:zappolo-sim>)
    set_tests_properties(web.language.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300)
    add_test(NAME web.scores.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/scores_test.mjs ${browser}
                                                ${ZAPPOLO_WEB_PAGE})
    set_tests_properties(web.scores.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300)
    add_test(NAME web.settings.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/settings_test.mjs ${browser}
                                                  ${ZAPPOLO_WEB_PAGE} $<TARGET_FILE:zappolo-sim>)
    # Alone: it times the game's clock against the page's.
    set_tests_properties(web.settings.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300
                                                            RUN_SERIAL ON)
    add_test(NAME web.keys.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/keys_test.mjs ${browser}
                                              ${ZAPPOLO_WEB_PAGE})
    set_tests_properties(web.keys.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300)
    add_test(NAME web.touch.${browser} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/touch_test.mjs ${browser}
                                               ${ZAPPOLO_WEB_PAGE})
    set_tests_properties(web.touch.${browser} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 600)
  endforeach()
  # Network and CPU emulation through Chromium's DevTools protocol: Chromium alone.
  add_test(NAME web.slow_network.chromium COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/slow_network_test.mjs
                                                  ${ZAPPOLO_WEB_PAGE})
  set_tests_properties(web.slow_network.chromium PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT 300
                                                             RUN_SERIAL ON)
endif()
