# The Debian package (`make package`): built by CPack from the install rules.
# Its library dependencies come from the binaries (dpkg-shlibdeps); the
# fonts the certificate templates name, the Polish dictionary of the spell
# check, Qt's Polish texts and the desktop's
# opener are added by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME werdana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The first Debian revision of each version: werdana_4.0.0.1-1_amd64.deb.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR Velmor)
set(CPACK_PACKAGE_CONTACT "Velmor <werdana@velmor.pl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "descriptive assessment and certificates for classes 1-3")
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Werdana helps teachers of the first three classes of Polish primary
 schools: the teacher ticks ready sentences that describe each child, and
 the program composes the texts of the end-of-year certificate, shows the
 certificate as printed and prints it, together with grade sheets, reports
 and statistics. Includes the scheme editor rubrika and the batch tool
 werdana-cli. The user interface is Polish.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmor <werdana@velmor.pl>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.velmor.pl/werdana/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# fonts-dejavu-core gives the windows a proportional face: with Liberation
# alone, as in a minimal Debian 12, fontconfig answers sans-serif with
# Liberation Mono and every caption is set in a typewriter face.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, hunspell-pl, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders 0755 whatever the umask of the build (as the install rules make them).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# Xerces-C is linked from its static archive: Debian asks the package to name
# the source it was built with. CPack has no variable for that field, so it
# follows the Source field, which names this package's own source.
if(WERDANA_XERCES_STATIC)
  execute_process(COMMAND dpkg -S ${WERDANA_XERCES_STATIC} OUTPUT_VARIABLE xerces_owner ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE ":.*" "" xerces_owner "${xerces_owner}")
  if(xerces_owner)
    execute_process(COMMAND dpkg-query -W "--showformat=\${source:Package} (= \${source:Version})" ${xerces_owner}
      OUTPUT_VARIABLE WERDANA_XERCES_BUILT_USING ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(WERDANA_XERCES_BUILT_USING)
    set(CPACK_DEBIAN_PACKAGE_SOURCE "werdana\nStatic-Built-Using: ${WERDANA_XERCES_BUILT_USING}")
  else()
    message(WARNING "Xerces-C is linked statically, but no Debian package holds ${WERDANA_XERCES_STATIC}: "
      "the package will not name it in Static-Built-Using")
  endif()
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# Only the programs and their files: no development headers or test tools.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
