# The report window TReporte, its ruler, document formats and printing, and
# the composition of the calculation report.
add_library(sopralis_report STATIC
  aviso_desatualizado.cpp
  conversores.cpp
  documento_relatorio.cpp
  editor_relatorio.cpp
  escrita_markdown.cpp
  exportacao_texto.cpp
  formato_relatorio.cpp
  conferencia.cpp
  gera_relatorio.cpp
  glifos_barra.cpp
  icones/icones_relatorio.qrc
  identificacao_relatorio.cpp
  impressao.cpp
  paginacao.cpp
  porticos_relatorio.cpp
  regua.cpp
  tabelas_aninhadas.cpp
  relatorios.cpp
  tabela_resultados.cpp
  vedacoes_relatorio.cpp
)
target_include_directories(sopralis_report PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_report PUBLIC
  Qt6::Widgets Qt6::PrintSupport sopralis_arquivos sopralis_rtf sopralis_dialogos sopralis_diagrams
  sopralis_artwork sopralis_engine)
