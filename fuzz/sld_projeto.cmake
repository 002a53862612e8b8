# The whole loading of a .sld file under libFuzzer: the file read, the
# identification, the steps and the JSON; its seed folders are in sementes.txt.
add_executable(fuzz_sld_projeto ${CMAKE_CURRENT_LIST_DIR}/sld_projeto_fuzz.cpp)
target_link_libraries(fuzz_sld_projeto PRIVATE sopralis_projectfile)
target_link_options(fuzz_sld_projeto PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_sld_projeto PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
