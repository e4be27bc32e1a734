# --- Installing: the game, its desktop entry, metainfo and icons. ------------
include(GNUInstallDirs)
if(TARGET zappolo)
  install(TARGETS zappolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES packaging/zappolo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.github.zappolo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 192)
  install(FILES packaging/icons/${size}x${size}/zappolo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
