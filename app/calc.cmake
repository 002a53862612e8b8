# sopralis-calc: the batch tool that computes .sld projects by the engine's
# procedure, with no window, and prints their results. The pieces of a batch
# run are a library, for the tool and its tests.
add_library(sopralis_lote STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calc_argumentos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_argumentos.h
  ${CMAKE_CURRENT_LIST_DIR}/calc_relatorio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_relatorio.h
  ${CMAKE_CURRENT_LIST_DIR}/calc_resumo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calc_resumo.h
  ${CMAKE_CURRENT_LIST_DIR}/console_sistema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/console_sistema.h
)
target_include_directories(sopralis_lote PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_lote PUBLIC sopralis_report sopralis_projectfile)

add_executable(sopralis-calc ${CMAKE_CURRENT_LIST_DIR}/sopralis_calc.cpp)
target_link_libraries(sopralis-calc PRIVATE sopralis_lote)
