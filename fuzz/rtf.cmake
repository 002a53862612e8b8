# Leitura de RTF sob o libFuzzer: fuzz_rtf_leitura; sementes em ../fuzz/sementes.txt.
add_executable(fuzz_rtf_leitura ${CMAKE_CURRENT_LIST_DIR}/rtf_leitura_fuzz.cpp)
target_link_libraries(fuzz_rtf_leitura PRIVATE sopralis_rtf)
target_link_options(fuzz_rtf_leitura PRIVATE -fsanitize=fuzzer)
