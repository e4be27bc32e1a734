# --- Installing: the game, its desktop entry, metainfo, icons and manual. -----
# Standard GNU layout under the prefix; Debian's build asks for the game in
# games/ with -DCMAKE_INSTALL_BINDIR=games.
include(GNUInstallDirs)
install(TARGETS zappolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/zappolo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.github.zappolo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 192 256 512)
  install(FILES packaging/icons/${size}x${size}/zappolo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES packaging/zappolo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
