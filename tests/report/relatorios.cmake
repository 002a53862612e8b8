# The report window, its formats and printing, and the report composition.
add_executable(relatorios_tests
  apoio_relatorios.cpp
  apoio_relatorios.h
  arquivos_test.cpp
  composicao_test.cpp
  exportacao_escapada_test.cpp
  imagens_de_fora_test.cpp
  impressao_memoria_test.cpp
  janela_test.cpp
  main_relatorios.cpp
  regua_test.cpp
  tabela_resultados_test.cpp
)
# The HTML checks run Python's html.parser on the exports.
target_compile_definitions(relatorios_tests PRIVATE SOPRALIS_TESTES_RELATORIO="${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(relatorios_tests PRIVATE sopralis_report sopralis_test_support Qt6::Test)
add_test(NAME relatorios_tests COMMAND relatorios_tests)
set_tests_properties(relatorios_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
