# The main window SopralisMain (TForm1): toolbar, the eleven wizard pages and
# their helpers; "Ler Arquivo" and "Gravar Arquivo" with the .sld loader
# that replays the wizard.
add_library(sopralis_ui STATIC
  acompanhamento_janela.cpp
  arquivos_recentes.cpp
  botao_opcao.cpp
  caixa_figura.cpp
  dados_projeto.cpp
  dicas_opcoes.cpp
  erro_na_caixa.cpp
  figuras_janela.cpp
  formato.cpp
  grava_projeto.cpp
  icones/icones.qrc
  icones_botoes.cpp
  le_projeto.cpp
  leitura_caixas.cpp
  geometria_janela.cpp
  montagem.cpp
  origem_caixas.cpp
  pagina_combinacoes.cpp
  pagina_cpe_paredes.cpp
  pagina_cpe_telhado.cpp
  pagina_cpi.cpp
  pagina_esforcos.cpp
  pagina_fator_s1.cpp
  pagina_fator_s2.cpp
  pagina_fator_s3.cpp
  pagina_geometria.cpp
  pagina_resultados.cpp
  pagina_vedacoes.cpp
  pagina_velocidade_basica.cpp
  paginas_desatualizadas.cpp
  preenche_grade.cpp
  protecao.cpp
  quadro_porticos.cpp
  recuperacao.cpp
  saida.cpp
  sopralis_main.cpp
  teclado.cpp
  teclado_paginas.cpp
  linha_de_comando.cpp
)
target_include_directories(sopralis_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sopralis_ui PUBLIC Qt6::Widgets sopralis_engine sopralis_dialogos sopralis_diagrams sopralis_artwork
                      sopralis_report sopralis_projectfile)
