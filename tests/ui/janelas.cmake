# Window tests of the notation, help and about windows and the program icon.
add_executable(janelas_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/janelas_tests_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/teste_ajuda.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/teste_janelas_comuns.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/teste_notacao.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/teste_sobre.cpp
)
target_link_libraries(janelas_tests PRIVATE sopralis_janelas Qt6::Test)
add_test(NAME janelas_tests COMMAND janelas_tests)
set_tests_properties(janelas_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
