# The calculation memo from the main window: identification, results table,
# report (QtTest, offscreen).
add_executable(memoria_test ${CMAKE_CURRENT_LIST_DIR}/memoria_test.cpp ${CMAKE_CURRENT_LIST_DIR}/carga_apoio.h)
target_link_libraries(memoria_test PRIVATE sopralis_ui sopralis_test_support Qt6::Test)
target_compile_definitions(memoria_test PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data"
                                                SOPRALIS_CALC="$<TARGET_FILE:sopralis-calc>")
add_dependencies(memoria_test sopralis-calc)
add_test(NAME memoria_test COMMAND memoria_test)
set_tests_properties(memoria_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
