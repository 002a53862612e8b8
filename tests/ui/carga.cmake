# The main window with the project file and the batch tool (QtTest,
# offscreen), on the files of tests/data:
#   carga_test            "Ler Arquivo", "Gravar Arquivo" against the real window
#   procedimento_test     the engine's procedure without a window against the window's replay
#   calc_test             sopralis-calc against the window
#   cpi_direcoes_test     rule 9 of the Cpi page, its check and its project file
#   porticos_pagina_test  every frame line on the "Esforços" page
#   montagem_rapida_test  the window as the program builds it (pages 2 to 11 once
#                         shown) against the window built whole
#   contas_do_relatorio_test  every "=" of 50 generated memos worked out by hand
#   arquivos_compartilhados_test  the window saving while sopralis-calc reads the
#                         same file; reports named through links of other users
foreach(teste carga_test procedimento_test calc_test cpi_direcoes_test porticos_pagina_test
        montagem_rapida_test arquivos_compartilhados_test contas_do_relatorio_test)
  add_executable(${teste} ${CMAKE_CURRENT_LIST_DIR}/${teste}.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
  target_link_libraries(${teste} PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
  target_compile_definitions(${teste} PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${teste} COMMAND ${teste})
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# The batch tool is run as a process: the test knows where it is built.
target_link_libraries(calc_test PRIVATE sopralis_lote)
target_compile_definitions(calc_test PRIVATE SOPRALIS_CALC="$<TARGET_FILE:sopralis-calc>")
add_dependencies(calc_test sopralis-calc)
target_compile_definitions(arquivos_compartilhados_test PRIVATE SOPRALIS_CALC="$<TARGET_FILE:sopralis-calc>")
add_dependencies(arquivos_compartilhados_test sopralis-calc)
