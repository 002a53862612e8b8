# Timing of "Ler Arquivo" up to the composed report (run by hand, not a
# test); bench/calc_cem_arquivos.sh times sopralis-calc over 100 files.
add_executable(bench_carga ${CMAKE_CURRENT_LIST_DIR}/bench_carga.cpp)
target_link_libraries(bench_carga PRIVATE sopralis_ui benchmark::benchmark)
target_compile_definitions(bench_carga PRIVATE SOPRALIS_DADOS_TESTE="${PROJECT_SOURCE_DIR}/tests/data")
