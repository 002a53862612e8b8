add_executable(diagrams_tests
  main_testes.cpp
  teste_combinacoes.cpp
  teste_cpe.cpp
  teste_esforcos.cpp
  teste_folha.cpp
  teste_impressao.cpp
  teste_modelos.cpp
  teste_rotulos.cpp
  teste_vedacoes.cpp
)
target_link_libraries(diagrams_tests PRIVATE sopralis_diagrams Qt6::Test)
add_test(NAME diagrams_tests COMMAND diagrams_tests)
set_tests_properties(diagrams_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
