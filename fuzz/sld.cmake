# The .sld reader under libFuzzer; seeds in corpus/sld.
add_executable(fuzz_sld_leitura ${CMAKE_CURRENT_LIST_DIR}/sld_leitura_fuzz.cpp)
target_link_libraries(fuzz_sld_leitura PRIVATE sopralis_projectfile)
target_link_options(fuzz_sld_leitura PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_sld_leitura PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
