# Installation in the standard freedesktop places and the Debian package.
include(GNUInstallDirs)

foreach(programa sopralis sopralis-calc)
  if(TARGET ${programa})
    install(TARGETS ${programa} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/sopralis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/sopralis-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME sopralis.xml)

set(_icones ${PROJECT_SOURCE_DIR}/ui/icone)
foreach(tamanho 16 32 48 64 128 256)
  if(EXISTS ${_icones}/sopralis-${tamanho}.png)
    install(FILES ${_icones}/sopralis-${tamanho}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME sopralis.png)
  endif()
endforeach()
if(EXISTS ${_icones}/sopralis.svg)
  install(FILES ${_icones}/sopralis.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/diagrams/artwork/dados/LICENCA.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENCA-dados-mapa.md OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sopralis)
set(CPACK_PACKAGE_VENDOR "Projeto Sopralis")
set(CPACK_PACKAGE_CONTACT "Projeto Sopralis")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cargas de vento em edificações segundo a NBR 6123/1988")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation, qt6-qpa-plugins | libqt6gui6")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
