#include "report/rtf/rtf_leitura.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>
#include <atomic>

#include "report/rtf/rtf_interpretador.h"
#include "report/rtf/rtf_modelo.h"
#include "report/rtf/rtf_tabelas.h"
#include "report/rtf/formato_bloco.h"

namespace sopralis {
namespace {

using rtf::Alinhamento;
using rtf::DocumentoLido;
using rtf::FormatoTrecho;
using rtf::ImagemEmbutida;
using rtf::ParagrafoLido;
using rtf::TrechoTexto;

// O começo dos dados, sem a marca UTF-8 e os brancos que alguns programas põem antes de "{\rtf".
QByteArrayView SemPreambulo(QByteArrayView dados) {
  if (dados.startsWith("\xEF\xBB\xBF")) dados = dados.sliced(3);
  qsizetype i = 0;
  while (i < dados.size() && (dados[i] == ' ' || dados[i] == '\t' || dados[i] == '\r' || dados[i] == '\n'))
    ++i;
  return dados.sliced(i);
}

QTextCharFormat FormatoQt(const FormatoTrecho& f) {
  QTextCharFormat c;
  if (!f.familia.isEmpty()) c.setFontFamilies(QStringList{f.familia});
  c.setFontPointSize(f.pontos);
  c.setFontWeight(f.negrito ? QFont::Bold : QFont::Normal);
  c.setFontItalic(f.italico);
  c.setFontUnderline(f.sublinhado);
  if (f.cor) c.setForeground(*f.cor);
  return c;
}

QTextBlockFormat FormatoBloco(const ParagrafoLido& p) {
  QTextBlockFormat b;
  switch (p.alinhamento) {
    case Alinhamento::Esquerda:
      b.setAlignment(Qt::AlignLeft);
      break;
    case Alinhamento::Centro:
      b.setAlignment(Qt::AlignHCenter);
      break;
    case Alinhamento::Direita:
      b.setAlignment(Qt::AlignRight);
      break;
    case Alinhamento::Justificado:
      b.setAlignment(Qt::AlignJustify);
      break;
  }
  b.setTextIndent(p.recuoPrimeiraLinha);
  b.setLeftMargin(p.recuoEsquerdo);
  b.setRightMargin(p.recuoDireito);
  return b;
}

QString NomeNovaImagem() {
  static std::atomic<unsigned> contador{0};
  return QStringLiteral("rtf-imagem-%1.png").arg(++contador);
}

void InsereImagem(const ImagemEmbutida& imagem, QTextDocument& documento, QTextCursor& cursor) {
  const QString nome = NomeNovaImagem();
  documento.addResource(QTextDocument::ImageResource, QUrl(nome), QVariant(imagem.imagem));
  QTextImageFormat formato;
  formato.merge(FormatoQt(imagem.formato));
  formato.setName(nome);
  formato.setWidth(imagem.largura);
  formato.setHeight(imagem.altura);
  cursor.insertImage(formato);
}

// Um parágrafo no cursor: no bloco em que o cursor está quando `novo` é
// falso (o primeiro do documento, o de depois de uma tabela, o primeiro de
// uma célula), num bloco novo quando verdadeiro.
void EscreveParagrafo(const ParagrafoLido& paragrafo, bool novo, QTextDocument& documento, QTextCursor& cursor) {
  const QTextCharFormat marca = FormatoQt(paragrafo.formatoMarca);
  QTextBlockFormat bloco = FormatoBloco(paragrafo);
  if (paragrafo.mantemComProximo) bloco.setProperty(MantemComOSeguinte, true);
  if (novo) {
    cursor.insertBlock(bloco, marca);
  } else {
    cursor.setBlockFormat(bloco);
    cursor.setBlockCharFormat(marca);
  }
  for (const auto& item : paragrafo.itens) {
    if (const auto* trecho = std::get_if<TrechoTexto>(&item))
      cursor.insertText(trecho->texto, FormatoQt(trecho->formato));
    else
      InsereImagem(std::get<ImagemEmbutida>(item), documento, cursor);
  }
}

void MontaDocumento(const DocumentoLido& lido, QTextDocument& documento) {
  const bool desfazer = documento.isUndoRedoEnabled();
  documento.setUndoRedoEnabled(false);  // abrir um arquivo não é uma edição a desfazer
  documento.clear();
  QTextCursor cursor(&documento);
  cursor.beginEditBlock();  // um só aviso de mudança ao editor, no fim
  bool blocoLivre = true;   // o bloco do cursor ainda não recebeu parágrafo
  const std::vector<ParagrafoLido>& paragrafos = lido.paragrafos;
  for (std::size_t i = 0; i < paragrafos.size(); ++i) {
    const ParagrafoLido& paragrafo = paragrafos[i];
    if (paragrafo.celula && static_cast<std::size_t>(paragrafo.celula->tabela) < lido.tabelas.size()) {
      std::size_t fim = i + 1;
      while (fim < paragrafos.size() && paragrafos[fim].celula &&
             paragrafos[fim].celula->tabela == paragrafo.celula->tabela)
        ++fim;
      // A tabela entra depois do bloco do cursor, sem parágrafo vazio antes.
      if (!blocoLivre) cursor.movePosition(QTextCursor::EndOfBlock);
      rtf::MontaTabela(lido.tabelas[static_cast<std::size_t>(paragrafo.celula->tabela)], paragrafos, i, fim,
                       cursor, [&documento](QTextCursor& c, const ParagrafoLido& p, bool primeiro) {
                         EscreveParagrafo(p, !primeiro, documento, c);
                       });
      blocoLivre = true;
      i = fim - 1;
      continue;
    }
    EscreveParagrafo(paragrafo, !blocoLivre, documento, cursor);
    blocoLivre = false;
  }
  cursor.endEditBlock();
  documento.setUndoRedoEnabled(desfazer);
  documento.setModified(false);
}

}  // namespace

void LeRtf(const QByteArray& dados, QTextDocument& documento) {
  const QByteArrayView inicio = SemPreambulo(dados);
  if (inicio.isEmpty()) throw ErroRtf("Arquivo RTF inválido: o arquivo está vazio.");
  if (!inicio.startsWith("{\\rtf"))
    throw ErroRtf("Arquivo RTF inválido: o conteúdo não começa com \"{\\rtf\".");
  MontaDocumento(rtf::InterpretaRtf(inicio), documento);
}

}  // namespace sopralis
