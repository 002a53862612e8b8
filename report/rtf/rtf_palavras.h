#pragma once

#include <QByteArrayView>

namespace sopralis::rtf {

// As palavras de controle que o leitor entende.
enum class Acao {
  Desconhecida,
  // destinos
  DestinoIgnorado,  // cabeçalhos, rodapés, info, folha de estilos, \fldinst, \nonshppict...
  TabelaFontes,
  TabelaCores,
  Imagem,
  ImagemPreferida,  // \shppict: seu conteúdo é lido mesmo depois de \*
  // documento
  CodigoPaginaAnsi,
  Ansi,
  Mac,
  Pc,
  Pca,
  FontePadrao,
  PuloUnicode,
  Unicode,
  // parágrafo
  Paragrafo,
  Linha,
  Tabulacao,
  RedefineParagrafo,
  AlinhaEsquerda,
  AlinhaCentro,
  AlinhaDireita,
  Justifica,
  RecuoPrimeiraLinha,
  RecuoEsquerdo,
  RecuoDireito,
  MantemComProximo,
  // tabelas
  DentroTabela,
  FimCelula,
  FimLinhaTabela,
  DefineLinhaTabela,
  LimiteCelula,
  BordaCelula,
  EstiloBorda,
  SemBorda,
  // caractere
  Simples,
  Negrito,
  Italico,
  Sublinhado,
  SemSublinhado,
  Oculto,
  TamanhoFonte,
  Fonte,
  CorTexto,
  // caracteres especiais
  TravessaoEme,
  TravessaoEne,
  Marcador,
  AspaSimplesAbre,
  AspaSimplesFecha,
  AspasAbre,
  AspasFecha,
  EspacoEme,
  EspacoEne,
  EspacoQuarto,
  // tabelas de fontes e de cores
  ConjuntoCaracteres,
  Vermelho,
  Verde,
  Azul,
  // imagem
  LarguraImagem,
  AlturaImagem,
  LarguraDesejada,
  AlturaDesejada,
  EscalaX,
  EscalaY,
  FormatoPng,
  FormatoJpeg,
  FormatoNaoSuportado,
};

Acao AcaoDaPalavra(QByteArrayView nome);

}  // namespace sopralis::rtf
