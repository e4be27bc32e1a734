# Cross builds (label cross), set up by scripts/install-deps arm64: the
# package cross-built for arm64 with Debian's cross compiler and checked as
# the native one is, its game played under qemu-user; and the runner
# cross-built in a tree of its own and run under qemu-user against every
# script, every recording and the native runner.
foreach(arch arm64)
  set(deb_dir ${CMAKE_BINARY_DIR}/package-dist-${arch})
  add_test(NAME cross.${arch}_deb_build COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package ${deb_dir} ${arch})
  set_tests_properties(cross.${arch}_deb_build PROPERTIES FIXTURES_SETUP zappolo_deb_${arch})
  add_test(NAME cross.${arch}_lintian COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/lintian.sh ${deb_dir}
                                              ${PROJECT_VERSION} ${arch})
  add_test(NAME cross.${arch}_hardening COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/hardening.sh ${deb_dir}
                                                ${PROJECT_VERSION} ${arch})
  # A real window, as the e2e tests: one at a time.
  add_test(NAME cross.${arch}_packaged_game
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cross/packaged_game.sh ${arch} ${deb_dir} ${PROJECT_VERSION}
                   $<TARGET_FILE:zappolo-sim>)
  set_tests_properties(cross.${arch}_lintian cross.${arch}_hardening cross.${arch}_packaged_game
                       PROPERTIES FIXTURES_REQUIRED zappolo_deb_${arch})
  set_tests_properties(cross.${arch}_packaged_game PROPERTIES RUN_SERIAL TRUE)

  set(sim_dir ${CMAKE_BINARY_DIR}/cross-${arch})
  add_test(NAME cross.${arch}_sim_build
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/cross/build_sim.sh ${arch} ${CMAKE_SOURCE_DIR} ${sim_dir})
  set_tests_properties(cross.${arch}_sim_build PROPERTIES FIXTURES_SETUP zappolo_sim_${arch})
  add_test(NAME cross.${arch}_sim
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/cross/same_as_native.py
                   ${sim_dir}/zappolo-sim-emulated $<TARGET_FILE:zappolo-sim> ${CMAKE_SOURCE_DIR}/tests)
  set_tests_properties(cross.${arch}_sim PROPERTIES FIXTURES_REQUIRED zappolo_sim_${arch})
  set_tests_properties(cross.${arch}_deb_build cross.${arch}_lintian cross.${arch}_hardening
                       cross.${arch}_packaged_game cross.${arch}_sim_build cross.${arch}_sim
                       PROPERTIES LABELS cross TIMEOUT 900)
endforeach()
