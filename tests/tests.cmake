# Unit tests: one executable per folder under tests/unit, linked against the
# whole game exactly as the sim uses it.
file(GLOB ZAPPOLO_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/unit/*)
foreach(dir IN LISTS ZAPPOLO_TEST_DIRS)
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(area ${dir} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  add_executable(test_${area} ${sources})
  target_include_directories(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
  target_link_libraries(test_${area} PRIVATE zappolo_game zappolo_render zappolo_text zappolo_play GTest::gtest GTest::gtest_main)
  if(area STREQUAL "desktop")
    target_link_libraries(test_${area} PRIVATE zappolo_live)
  endif()
  if(area STREQUAL "scores")
    target_link_libraries(test_${area} PRIVATE zappolo_scores)
  endif()
  if(area STREQUAL "record")
    target_link_libraries(test_${area} PRIVATE zappolo_record)
  endif()
  if(area STREQUAL "play")
    # The controls table is checked against the documents in the source tree.
    target_link_libraries(test_${area} PRIVATE zappolo_help)
    target_compile_definitions(test_${area} PRIVATE ZAPPOLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # The play layer is tested through the front end a new one starts from.
    target_sources(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/frontends/starter/starter_front_end.cpp)
  endif()
  if(area STREQUAL "web")
    # The page's key translation is plain C++: tested here, natively.
    target_sources(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/frontends/web/keymap.cpp)
  endif()
  # tests/unit/soak holds the long random runs: label them apart.
  set(label unit)
  if(area STREQUAL "soak")
    set(label soak)
  endif()
  gtest_discover_tests(test_${area} PROPERTIES LABELS ${label} ENVIRONMENT "SDL_VIDEODRIVER=dummy"
                       DISCOVERY_TIMEOUT 60)
endforeach()

# Sim scripts: each tests/scripts/*.sim runs through zappolo-sim and is checked
# against its own expectations (and its golden trace, where one exists).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB ZAPPOLO_SIM_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.sim)
foreach(script IN LISTS ZAPPOLO_SIM_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME sim.${name}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/check.py
                   $<TARGET_FILE:zappolo-sim> ${script})
  set_tests_properties(sim.${name} PROPERTIES LABELS sim TIMEOUT 600)
endforeach()

# Real-window tests under their own Xvfb.
file(GLOB ZAPPOLO_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
foreach(script IN LISTS ZAPPOLO_E2E_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name} COMMAND bash ${script} $<TARGET_FILE:zappolo> $<TARGET_FILE:zappolo-sim>)
  set_tests_properties(e2e.${name} PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)
endforeach()

# The same game under each window manager that tiles nothing (i3 is tried by
# hand: it serves none of the state requests these tests use to sync).
file(GLOB ZAPPOLO_E2E_WM_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/wm/*.sh)
foreach(script IN LISTS ZAPPOLO_E2E_WM_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  foreach(wm IN ITEMS openbox icewm fluxbox xfwm4)
    add_test(NAME e2e.${name}.${wm} COMMAND bash ${script} $<TARGET_FILE:zappolo> $<TARGET_FILE:zappolo-sim>)
    set_tests_properties(e2e.${name}.${wm} PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE
                                                     ENVIRONMENT X_SESSION_WM=${wm})
  endforeach()
endforeach()

# The runner's edges: malformed bytes, refused paths, lost output.
add_test(NAME sim.runner_edges
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/runner_edges.py $<TARGET_FILE:zappolo-sim>)
set_tests_properties(sim.runner_edges PROPERTIES LABELS sim TIMEOUT 300)

# Recordings: every sim script (but those that end in an error) recorded by
# the sim replays to its plain run's final state; the kept recordings replay.
set(ZAPPOLO_RUNNER_SCRIPTS "")
foreach(script IN LISTS ZAPPOLO_SIM_SCRIPTS)
  file(STRINGS ${script} status_lines REGEX "^#! status")
  if(NOT status_lines)
    list(APPEND ZAPPOLO_RUNNER_SCRIPTS ${script})
  endif()
endforeach()
add_test(NAME recordings.runner
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/recordings/check.py $<TARGET_FILE:zappolo-sim> runner
                 ${ZAPPOLO_RUNNER_SCRIPTS})
file(GLOB ZAPPOLO_RECORDINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/recordings/*.rec
     ${CMAKE_SOURCE_DIR}/tests/recordings/*.rec.gz)
add_test(NAME recordings.fixtures
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/recordings/check.py $<TARGET_FILE:zappolo-sim> fixture
                 ${ZAPPOLO_RECORDINGS})
add_test(NAME recordings.unwritable
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/recordings/check.py $<TARGET_FILE:zappolo-sim>
                 unwritable $<TARGET_FILE:zappolo>)
set_tests_properties(recordings.runner recordings.fixtures recordings.unwritable PROPERTIES LABELS sim TIMEOUT 300)

# Leaving out the timer firings the frame gate turns away changes no output:
# every script above and a long bot game, run both ways, byte for byte.
add_test(NAME sim.every_firing
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/every_firing.py
                 $<TARGET_FILE:zappolo-sim> ${CMAKE_SOURCE_DIR}/tests/bot/play.py ${CMAKE_SOURCE_DIR}/tests/scripts)
set_tests_properties(sim.every_firing PROPERTIES LABELS sim TIMEOUT 600)

# Closing at every kind of moment through the runner's close.
add_test(NAME sim.close_anywhere
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/close_anywhere.py $<TARGET_FILE:zappolo-sim>)
set_tests_properties(sim.close_anywhere PROPERTIES LABELS sim TIMEOUT 300)

# A bad environment: fonts missing, recordings and settings that cannot be used.
add_test(NAME sim.bad_environment
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/bad_environment.py $<TARGET_FILE:zappolo-sim>
                 $<TARGET_FILE:zappolo>)
set_tests_properties(sim.bad_environment PROPERTIES LABELS sim TIMEOUT 300)

# The layers hold: what each folder includes, and no system header outside os/.
add_test(NAME layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/check.py ${CMAKE_SOURCE_DIR})
set_tests_properties(layers PROPERTIES LABELS unit)
# The languages' tables hold the same keys: a table that does not stops the
# build, naming the key.
add_test(NAME lang.parity_stops_the_build
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/lang/parity_build.py ${CMAKE_CXX_COMPILER}
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(lang.parity_stops_the_build PROPERTIES LABELS unit TIMEOUT 120)
# How the live game ends: asked by signals, with a recording it cannot keep.
add_test(NAME sim.quitting
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/quitting.py $<TARGET_FILE:zappolo>
                 $<TARGET_FILE:zappolo-sim>)
set_tests_properties(sim.quitting PROPERTIES LABELS sim TIMEOUT 300)

add_test(NAME sim.assets_listing
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/check_assets.py $<TARGET_FILE:zappolo-sim>)
set_tests_properties(sim.assets_listing PROPERTIES LABELS sim)
add_test(NAME sim.screens_listing
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/check_screens.py $<TARGET_FILE:zappolo-sim>)
set_tests_properties(sim.screens_listing PROPERTIES LABELS sim)
# The game in English is the same game: the golden traces but for the words.
add_test(NAME sim.lang_same_game
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/lang_same_game.py $<TARGET_FILE:zappolo-sim>
                 ${CMAKE_SOURCE_DIR}/tests/scripts)
set_tests_properties(sim.lang_same_game PROPERTIES LABELS sim TIMEOUT 300)

# The play-through bot: plays from the title until stage 2 begins and prints
# how far it got; fails unless it cleared stage 1.
foreach(difficulty easy hard)
  add_test(NAME bot.${difficulty}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/bot/play.py
                   $<TARGET_FILE:zappolo-sim> ${difficulty} --seed 1)
  set_tests_properties(bot.${difficulty} PROPERTIES LABELS sim TIMEOUT 600)
endforeach()

# One bot: the Python driver's rules and numbers are the C++ bot's (which the
# soak and the close tests play in process), move for move.
add_executable(bot-moves tests/bot/moves.cpp)
target_link_libraries(bot-moves PRIVATE zappolo_sim)
add_test(NAME bot.same_moves
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/bot/same_moves.py $<TARGET_FILE:zappolo-sim>
                 $<TARGET_FILE:bot-moves> ${CMAKE_SOURCE_DIR}/tests/bot/play.py)
set_tests_properties(bot.same_moves PROPERTIES LABELS sim TIMEOUT 600)

include(${CMAKE_SOURCE_DIR}/tests/package/tests.cmake)
include(${CMAKE_SOURCE_DIR}/tests/cross/tests.cmake)
include(${CMAKE_SOURCE_DIR}/tests/web/tests.cmake)
