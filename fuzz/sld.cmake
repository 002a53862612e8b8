# The .sld reader under libFuzzer; its seed folders are in sementes.txt.
add_executable(fuzz_sld_leitura ${CMAKE_CURRENT_LIST_DIR}/sld_leitura_fuzz.cpp)
target_link_libraries(fuzz_sld_leitura PRIVATE sopralis_projectfile)
target_link_options(fuzz_sld_leitura PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_sld_leitura PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
