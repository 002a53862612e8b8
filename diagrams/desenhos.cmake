add_library(sopralis_diagrams STATIC
  copia_figura.cpp
  desenha_combinacoes.cpp
  desenha_cpe.cpp
  desenha_esforcos.cpp
  desenha_porticos.cpp
  desenha_vedacoes.cpp
  escreve_valor.cpp
  fonte_comic.cpp
  fontes_do_programa.cpp
  icone_sob_demanda.cpp
  figura_impressao.cpp
  folha.cpp
  figuras.cpp
  prancheta.cpp
  separador_decimal.cpp
  templates_combinacoes.cpp
  templates_cpe_paredes.cpp
  templates_cpe_telhado.cpp
  templates_esforcos.cpp
  tracado.cpp
)
target_include_directories(sopralis_diagrams PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_diagrams PUBLIC sopralis_engine Qt6::Gui)
