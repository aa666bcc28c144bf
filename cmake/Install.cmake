# Where an installed Werdana keeps its files (GNU layout): the programs in
# bin, everything they read in share/werdana (they look there when the files
# are not beside them), and the desktop's menu entries, file types, icons and
# software-centre data in their usual places.
set(WERDANA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/werdana)
# Folders 0755 whatever the umask of the build, so that an installed
# program never has a folder others may write.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

foreach(program werdana rubrika werdana-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
# The update module, where werdana looks for it: ../lib/werdana/modules from
# its folder (UpdateModulePaths). Not in lib/werdana itself: the package would
# then run ldconfig for it, as for a shared library.
if(TARGET werdana_update_module)
  install(TARGETS werdana_update_module LIBRARY DESTINATION lib/werdana/modules)
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ship/ DESTINATION ${WERDANA_INSTALL_DATADIR})

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/pl.velmor.Werdana.desktop ${desktop}/pl.velmor.Rubrika.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/werdana-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME werdana.xml)
configure_file(${desktop}/pl.velmor.Werdana.metainfo.xml.in ${CMAKE_BINARY_DIR}/pl.velmor.Werdana.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pl.velmor.Werdana.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn at build time, each size on its own pixel grid.
if(TARGET iconc)
  set(WERDANA_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
  set(icon_stamp ${CMAKE_BINARY_DIR}/icons/drawn.stamp)
  add_custom_command(OUTPUT ${icon_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${WERDANA_ICON_DIR}
    COMMAND iconc ${WERDANA_ICON_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_stamp}
    DEPENDS iconc
    COMMENT "Drawing the icons"
    VERBATIM)
  add_custom_target(werdana_icons ALL DEPENDS ${icon_stamp})
  install(DIRECTORY ${WERDANA_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# Debian's documentation files: the copyright notice and the changelog,
# compressed without a time stamp so that the package is reproducible.
set(WERDANA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/werdana)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${WERDANA_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME werdana)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${WERDANA_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE WERDANA_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.Debian.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9nkf ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(werdana_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${WERDANA_DOC_DIR})

# Manual pages, in Polish like the programs: werdana's and rubrika's written
# by hand, werdana-cli's made from its own --help so that they never differ.
# Compressed without a time stamp, as the changelog.
set(WERDANA_MAN_BUILD_DIR ${CMAKE_BINARY_DIR}/man)
set(man_pages)
foreach(page werdana rubrika)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${page}.1.in ${WERDANA_MAN_BUILD_DIR}/${page}.1 @ONLY)
  list(APPEND man_pages ${WERDANA_MAN_BUILD_DIR}/${page}.1)
endforeach()
if(TARGET werdana-cli)
  add_custom_command(OUTPUT ${WERDANA_MAN_BUILD_DIR}/werdana-cli.1
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      sh ${PROJECT_SOURCE_DIR}/data/man/cli-help-to-man.sh $<TARGET_FILE:werdana-cli> ${PROJECT_VERSION}
      ${WERDANA_RELEASE_DATE} ${WERDANA_MAN_BUILD_DIR}/werdana-cli.1
    DEPENDS werdana-cli ${PROJECT_SOURCE_DIR}/data/man/cli-help-to-man.sh
    COMMENT "Writing werdana-cli's manual page from its --help"
    VERBATIM)
  list(APPEND man_pages ${WERDANA_MAN_BUILD_DIR}/werdana-cli.1)
endif()
set(man_archives)
foreach(page IN LISTS man_pages)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9nkf ${page}
    DEPENDS ${page}
    VERBATIM)
  list(APPEND man_archives ${page}.gz)
endforeach()
add_custom_target(werdana_manual_pages ALL DEPENDS ${man_archives})
install(FILES ${man_archives} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
