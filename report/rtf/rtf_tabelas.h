#pragma once

// Tabelas do RTF, nos dois sentidos: a definição de uma linha de uma
// QTextTable para a gravação, o acompanhamento das palavras de tabela na
// leitura e a montagem da QTextTable a partir do que foi lido.

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

#include "report/rtf/rtf_modelo.h"

class QTextCursor;
class QTextTable;

namespace sopralis::rtf {

// Largura do texto na página do relatório (A4 menos as margens), em twips.
inline constexpr int kLarguraTextoTwips = 11906 - 1417 - 850;

// "\trowd ... \cellxN" da linha `linha`: as bordas direitas das colunas
// segundo as larguras da tabela (fixas, em por cento da largura do texto ou
// repartidas) e, se a tabela tem borda, borda simples nas quatro faces de
// cada célula.
QByteArray DefinicaoLinha(const QTextTable& tabela, int linha);

// Acompanha, durante a leitura, a tabela, a linha e a coluna correntes.
class LeitorTabelas {
 public:
  void DefineLinha();            // \trowd
  void BordaCelula();            // \clbrdrt, \clbrdrl, \clbrdrb, \clbrdrr
  void EstiloBorda(bool visivel);  // \brdrs e afins; \brdrnone
  void LimiteCelula(int twips);  // \cellx
  // Onde vai o parágrafo que fecha agora: numa célula quando marcado
  // \intbl; fora de tabela encerra a tabela corrente.
  std::optional<PosicaoCelula> Posiciona(bool dentroTabela, DocumentoLido& documento);
  void FimCelula();                       // depois do parágrafo fechado por \cell
  void FimLinha(DocumentoLido& documento);  // \row

 private:
  LinhaLida definicao_;
  bool esperandoEstilo_ = false;
  bool bordaPendente_ = false;
  int tabela_ = -1;
  int linha_ = 0;
  int coluna_ = 0;
  bool linhaTemConteudo_ = false;
};

// Insere no cursor a tabela `tabela` com os parágrafos [inicio, fim) do
// documento lido, cada um na sua célula; `preenche` escreve um parágrafo
// no cursor (o primeiro de cada célula no bloco que a célula já tem). O
// cursor termina no bloco depois da tabela.
using PreenchimentoParagrafo = std::function<void(QTextCursor&, const ParagrafoLido&, bool primeiroDaCelula)>;
void MontaTabela(const TabelaLida& tabela, const std::vector<ParagrafoLido>& paragrafos, std::size_t inicio,
                 std::size_t fim, QTextCursor& cursor, const PreenchimentoParagrafo& preenche);

}  // namespace sopralis::rtf
