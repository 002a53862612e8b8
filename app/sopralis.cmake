# The program: main() only.
add_executable(sopralis main.cpp)
target_link_libraries(sopralis PRIVATE sopralis_ui sopralis_janelas)
