add_library(sopralis_diagrams STATIC
  copia_figura.cpp
)
target_include_directories(sopralis_diagrams PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_diagrams PUBLIC sopralis_engine Qt6::Gui)
