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
