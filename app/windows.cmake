# Windows: the icon and version block in both programs, made from the same
# pictures as the window icon; the program itself opens no console.
if(NOT WIN32)
  return()
endif()

find_program(SOPRALIS_CONVERT NAMES convert REQUIRED)
set(_icones ${PROJECT_SOURCE_DIR}/ui/icone)
set(SOPRALIS_ICONE_ICO ${CMAKE_CURRENT_BINARY_DIR}/sopralis.ico)
set(_pngs ${_icones}/sopralis_16.png ${_icones}/sopralis_32.png ${_icones}/sopralis_48.png
          ${_icones}/sopralis_64.png ${_icones}/sopralis_128.png ${_icones}/sopralis_256.png)
add_custom_command(OUTPUT ${SOPRALIS_ICONE_ICO}
                   COMMAND ${SOPRALIS_CONVERT} ${_pngs} ${SOPRALIS_ICONE_ICO}
                   DEPENDS ${_pngs} VERBATIM)
add_custom_target(sopralis_icone_ico DEPENDS ${SOPRALIS_ICONE_ICO})

foreach(programa sopralis sopralis-calc)
  set(SOPRALIS_NOME_EXE ${programa})
  if(programa STREQUAL "sopralis")
    set(SOPRALIS_DESCRICAO_EXE "Sopralis - cargas de vento (NBR 6123/1988)")
  else()
    set(SOPRALIS_DESCRICAO_EXE "Sopralis - cálculo em lote")
  endif()
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${programa}.rc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/sopralis.rc.in ${_rc} @ONLY)
  set_source_files_properties(${_rc} PROPERTIES OBJECT_DEPENDS ${SOPRALIS_ICONE_ICO})
  target_sources(${programa} PRIVATE ${_rc})
  add_dependencies(${programa} sopralis_icone_ico)
endforeach()
set_target_properties(sopralis PROPERTIES WIN32_EXECUTABLE ON)
