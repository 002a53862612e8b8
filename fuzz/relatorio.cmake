# The report's HTML, Markdown and text importers under libFuzzer; seeds in sementes.txt.
add_executable(fuzz_relatorio_importacao ${CMAKE_CURRENT_LIST_DIR}/relatorio_importacao_fuzz.cpp)
target_link_libraries(fuzz_relatorio_importacao PRIVATE sopralis_report)
target_link_options(fuzz_relatorio_importacao PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_relatorio_importacao PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
