# Timing of one whole calculation of the engine (run by hand, not a test).
find_package(benchmark REQUIRED)
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp)
target_link_libraries(bench_engine PRIVATE sopralis_engine benchmark::benchmark)
