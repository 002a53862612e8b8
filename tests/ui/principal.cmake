# The main window driven by its controls' names (QtTest, offscreen).
foreach(teste principal_inicio_test principal_percurso_test principal_mensagens_test principal_opcoes_test
        principal_robustez_test principal_relatorio_test)
  add_executable(${teste} ${teste}.cpp janela_principal_teste.h)
  target_link_libraries(${teste} PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
  add_test(NAME ${teste} COMMAND ${teste})
  set_tests_properties(${teste} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
