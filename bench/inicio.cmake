# Time to the first shown window under Xvfb against a bare Qt Widgets window
# (run by hand, not a test): bench/inicio_janela.sh.
find_package(X11 REQUIRED)
add_executable(bench_primeira_janela ${CMAKE_CURRENT_LIST_DIR}/primeira_janela.cpp)
target_include_directories(bench_primeira_janela PRIVATE ${X11_INCLUDE_DIR})
target_link_libraries(bench_primeira_janela PRIVATE ${X11_LIBRARIES})
add_executable(bench_janela_vazia ${CMAKE_CURRENT_LIST_DIR}/janela_vazia.cpp)
target_link_libraries(bench_janela_vazia PRIVATE Qt6::Widgets)
add_executable(bench_janela_um_rotulo ${CMAKE_CURRENT_LIST_DIR}/janela_um_rotulo.cpp)
target_link_libraries(bench_janela_um_rotulo PRIVATE Qt6::Widgets)
