# The window's traps: refusals where inputs are typed, out-of-date pages and
# Recalcular, leaving the program (QtTest, offscreen, the real main window).
foreach(teste armadilhas_entradas_test armadilhas_desatualizadas_test armadilhas_saida_test
        principal_arquivo_test)
  add_executable(${teste} ${CMAKE_CURRENT_LIST_DIR}/${teste}.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
  target_link_libraries(${teste} PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
  target_compile_definitions(${teste} PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${teste} COMMAND ${teste})
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
