# libFuzzer targets: one executable per fuzz/*_fuzzer.cpp, named
# zappolo-fuzz-NAME, run by scripts/fuzz (make fuzz, and make test's short
# run), which also lays out each one's seed corpus.
file(GLOB ZAPPOLO_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzzer.cpp)
add_custom_target(zappolo-fuzzers)
foreach(source IN LISTS ZAPPOLO_FUZZERS)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "_fuzzer$" "" name ${name})
  add_executable(zappolo-fuzz-${name} ${source})
  target_link_libraries(zappolo-fuzz-${name} PRIVATE zappolo_sim)
  target_link_options(zappolo-fuzz-${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(zappolo-fuzzers zappolo-fuzz-${name})
endforeach()
