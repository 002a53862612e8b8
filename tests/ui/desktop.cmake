# The program on the desktop: a project file named on the command line, and
# the keyboard walk of the wizard (QtTest, offscreen).
foreach(teste linha_de_comando_test teclado_test)
  add_executable(${teste} ${CMAKE_CURRENT_LIST_DIR}/${teste}.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h
                          ${CMAKE_CURRENT_LIST_DIR}/janela_principal_teste.h)
  target_link_libraries(${teste} PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
  target_compile_definitions(${teste} PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${teste} COMMAND ${teste})
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
# The recovery copy, with a program killed by SIGKILL (the test starts
# itself again as that program).
add_executable(recuperacao_test ${CMAKE_CURRENT_LIST_DIR}/recuperacao_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(recuperacao_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(recuperacao_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
add_test(NAME recuperacao_test COMMAND recuperacao_test)
set_tests_properties(recuperacao_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
