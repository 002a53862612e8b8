# The main window driven by its controls' names (QtTest, offscreen).
foreach(teste principal_inicio_test principal_percurso_test principal_mensagens_test principal_opcoes_test
        principal_robustez_test principal_relatorio_test)
  add_executable(${teste} ${teste}.cpp janela_principal_teste.h)
  target_link_libraries(${teste} PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
  add_test(NAME ${teste} COMMAND ${teste})
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()

# The window on the default offscreen screen, on a laptop screen at 125 %
# and on a large screen at 200 %.
add_executable(janela_na_tela_test janela_na_tela_test.cpp janela_principal_teste.h)
target_link_libraries(janela_na_tela_test PRIVATE sopralis_ui sopralis_janelas sopralis_test_support Qt6::Test)
add_test(NAME janela_na_tela_test COMMAND janela_na_tela_test)
set_tests_properties(janela_na_tela_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
add_test(NAME janela_na_tela_test_125 COMMAND janela_na_tela_test)
set_tests_properties(janela_na_tela_test_125 PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/data/tela_1366x768.json;QT_SCALE_FACTOR=1.25")
add_test(NAME janela_na_tela_test_200 COMMAND janela_na_tela_test)
set_tests_properties(janela_na_tela_test_200 PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/data/tela_2560x1600.json;QT_SCALE_FACTOR=2")
