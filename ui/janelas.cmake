# The notation, help and about windows, their slides and glyphs, and the
# program icon.
add_library(sopralis_janelas STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/ajuda_sl.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ajuda_sl.h
  ${CMAKE_CURRENT_SOURCE_DIR}/glifos_janelas.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/icone_sopralis.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/icone/sopralis_icone.qrc
  ${CMAKE_CURRENT_SOURCE_DIR}/notacao.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/notacao.h
  ${CMAKE_CURRENT_SOURCE_DIR}/slides_ajuda.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/slides_ajuda_figuras.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sobre.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sobre.h
)
target_include_directories(sopralis_janelas PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_janelas PUBLIC Qt6::Widgets PRIVATE sopralis_artwork sopralis_diagrams)
