# Installation in the standard freedesktop places and the Debian package.
include(GNUInstallDirs)

install(TARGETS sopralis sopralis-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry and the .sld file type. dpkg's triggers of desktop-file-utils
# and shared-mime-info refresh their caches after installation and removal.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/sopralis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/sopralis-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME sopralis.xml)

# The program icon in the hicolor theme, one PNG per size (the same pictures
# the program shows as its window icon); hicolor-icon-theme's trigger
# refreshes the icon cache.
set(_icones ${PROJECT_SOURCE_DIR}/ui/icone)
foreach(tamanho 16 32 48 64 128 256)
  install(FILES ${_icones}/sopralis_${tamanho}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME sopralis.png)
endforeach()
install(FILES ${_icones}/sopralis.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/diagrams/artwork/dados/LICENCA.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sopralis RENAME LICENCA-dados-mapa.md)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sopralis)
set(CPACK_PACKAGE_VENDOR "Projeto Sopralis")
set(CPACK_PACKAGE_CONTACT "Projeto Sopralis <sopralis@invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cargas de vento em edificações segundo a NBR 6123/1988")
# The long description under the summary line (CPack indents it).
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Calcula as cargas de vento numa edificação de planta retangular com\n"
       "telhado de duas águas: velocidade básica, fatores S1, S2 e S3,\n"
       "coeficientes de pressão externa e interna, combinações e cargas num\n"
       "pórtico, com relatório de cálculo editável. Os projetos (.sld) abrem\n"
       "com um duplo clique no gerenciador de arquivos.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from dpkg-shlibdeps (dpkg-dev), with their
# versions; among them libqt6gui6, which on Debian 12 also holds the X11
# platform plugin libqxcb.so that Qt loads at run time. Named here: the fonts
# the pages and the report ask for ("Comic Sans MS" is matched to Comic Neue,
# Arial to Liberation Sans), and DejaVu for the signs neither has (the
# circular arrows of the building pictures' buttons); and Qt's own
# translations, so that its dialogs speak Portuguese too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
# Wayland sessions, the file-type and menu caches and the icon theme's
# folders; without them the program still runs under X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
