# "Ler Arquivo", "Gravar Arquivo" and sopralis-calc against the real main
# window (QtTest, offscreen).
add_executable(carga_test ${CMAKE_CURRENT_LIST_DIR}/carga_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(carga_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(carga_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
add_test(NAME carga_test COMMAND carga_test)
set_tests_properties(carga_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The engine's procedure without a window against the window's replay.
add_executable(procedimento_test ${CMAKE_CURRENT_LIST_DIR}/procedimento_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(procedimento_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(procedimento_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
add_test(NAME procedimento_test COMMAND procedimento_test)
set_tests_properties(procedimento_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_executable(calc_test ${CMAKE_CURRENT_LIST_DIR}/calc_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(calc_test PRIVATE sopralis_lote sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(calc_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data"
                                             SOPRALIS_CALC="$<TARGET_FILE:sopralis-calc>")
add_dependencies(calc_test sopralis-calc)
add_test(NAME calc_test COMMAND calc_test)
set_tests_properties(calc_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Rule 9 of the Cpi page, its check and its project file (QtTest, offscreen).
add_executable(cpi_direcoes_test ${CMAKE_CURRENT_LIST_DIR}/cpi_direcoes_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(cpi_direcoes_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(cpi_direcoes_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
add_test(NAME cpi_direcoes_test COMMAND cpi_direcoes_test)
set_tests_properties(cpi_direcoes_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The main window as the program builds it (pages 2 to 11 once shown)
# against the window built whole.
add_executable(montagem_rapida_test ${CMAKE_CURRENT_LIST_DIR}/montagem_rapida_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(montagem_rapida_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(montagem_rapida_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
add_test(NAME montagem_rapida_test COMMAND montagem_rapida_test)
set_tests_properties(montagem_rapida_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
