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
  # One page test: node runs tests/web/NAME_test.mjs with the browser (when
  # given) and the page, then the runner and the game where the test asks
  # for them; SERIAL runs it alone.
  function(page_test test script browser)
    cmake_parse_arguments(PARSE_ARGV 3 arg "SIM;GAME;SERIAL" "TIMEOUT" "")
    set(command node ${CMAKE_SOURCE_DIR}/tests/web/${script}_test.mjs ${browser} ${ZAPPOLO_WEB_PAGE})
    if(arg_SIM)
      list(APPEND command $<TARGET_FILE:zappolo-sim>)
    endif()
    if(arg_GAME)
      list(APPEND command $<TARGET_FILE:zappolo>)
    endif()
    if(NOT arg_TIMEOUT)
      set(arg_TIMEOUT 300)
    endif()
    add_test(NAME ${test} COMMAND ${command})
    set_tests_properties(${test} PROPERTIES LABELS web FIXTURES_REQUIRED web_npm TIMEOUT ${arg_TIMEOUT})
    if(arg_SERIAL)
      set_tests_properties(${test} PROPERTIES RUN_SERIAL ON)
    endif()
  endfunction()
  foreach(browser chromium firefox)
    # Alone, as the two that time the first frame: other browsers beside it
    # would be timed with it.
    page_test(web.page.${browser} page ${browser} SIM GAME SERIAL)
    page_test(web.offline.${browser} offline ${browser})
    page_test(web.pixels.${browser} pixels ${browser})
    page_test(web.language.${browser} language ${browser} SIM)
    page_test(web.scores.${browser} scores ${browser})
    # Alone: it times the game's clock against the page's.
    page_test(web.settings.${browser} settings ${browser} SIM SERIAL)
    page_test(web.keys.${browser} keys ${browser})
    page_test(web.touch.${browser} touch ${browser} TIMEOUT 600)
  endforeach()
  # Network and CPU emulation through Chromium's DevTools protocol: Chromium alone.
  page_test(web.slow_network.chromium slow_network "" SERIAL)
endif()
