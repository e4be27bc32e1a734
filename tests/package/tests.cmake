# Packaging checks (label package): the files a desktop reads, checked with
# the tools distributions use.
foreach(check "desktop;packaging/zappolo.desktop" "metainfo;packaging/io.github.zappolo.metainfo.xml"
              "manual;packaging/zappolo.6")
  list(GET check 0 kind)
  list(GET check 1 file)
  add_test(NAME package.${kind} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/validate.sh ${kind}
                                        ${CMAKE_SOURCE_DIR}/${file})
  set_tests_properties(package.${kind} PROPERTIES LABELS package)
endforeach()
add_test(NAME package.manual_options COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/manual_options.sh
                                             $<TARGET_FILE:zappolo> ${CMAKE_SOURCE_DIR}/packaging/zappolo.6)
add_test(NAME package.install_tree COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/install_tree.sh ${CMAKE_BINARY_DIR})
add_test(NAME package.goals COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/goals.sh ${CMAKE_SOURCE_DIR})
add_test(NAME package.source_tree COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/source_tree.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(package.manual_options package.install_tree package.goals package.source_tree PROPERTIES LABELS package)

# The .deb itself, built lean (the game alone: its tests run above), then
# checked with lintian and installed on the machine. The install test needs
# root and skips without it.
set(ZAPPOLO_DEB_DIR ${CMAKE_BINARY_DIR}/package-dist)
add_test(NAME package.deb_build COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_OPTIONS=nocheck
                                        bash ${CMAKE_SOURCE_DIR}/scripts/package ${ZAPPOLO_DEB_DIR})
set_tests_properties(package.deb_build PROPERTIES LABELS package TIMEOUT 900 FIXTURES_SETUP zappolo_deb)
add_test(NAME package.lintian COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/lintian.sh ${ZAPPOLO_DEB_DIR}
                                      ${PROJECT_VERSION})
add_test(NAME package.hardening COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/hardening.sh ${ZAPPOLO_DEB_DIR}
                                        ${PROJECT_VERSION})
add_test(NAME package.install COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/install.sh ${ZAPPOLO_DEB_DIR}
                                      ${PROJECT_VERSION} $<TARGET_FILE:zappolo-sim>)
set_tests_properties(package.lintian package.hardening package.install PROPERTIES LABELS package TIMEOUT 900
                                                                FIXTURES_REQUIRED zappolo_deb)
set_tests_properties(package.install PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
