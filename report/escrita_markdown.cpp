/*
 * Turns a document into Markdown in one pass over its frames. Escritor walks the frame tree, makes
 * one piece of text per written paragraph, rule or table, and joins the pieces at the end, when it
 * knows which neighbours are list items. Each paragraph is built from its fragments, and one
 * Escapador serves the whole paragraph because it remembers between calls whether the line has
 * begun. Text therefore has to pass through it in document order, each stretch once.
 */
#include "report/escrita_markdown.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <vector>

namespace sopralis {

namespace {

constexpr char16_t EspacoDuro = 0x00A0;

bool Quebra(QChar c) {
  return c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == u'\n' || c == u'\r';
}

bool DigitoAscii(QChar c) { return c >= u'0' && c <= u'9'; }

// Text as Markdown shows it literally. `inicio` is true while nothing but
// blanks has been written on the current line, where "-", "+", "=", "1."
// and indentation would open a block; `continuacao` follows each hard
// break (the indentation of a list item, the marks of a quote).
class Escapador {
 public:
  // `inicio` is false when the writer has already put something on the line, as in a table row,
  // where a leading "-" opens nothing.
  explicit Escapador(QString continuacao, bool inicio = true)
      : continuacao_(std::move(continuacao)), inicio_(inicio) {}

  QString operator()(const QString& texto) {
    QString saida;
    saida.reserve(texto.size() + texto.size() / 8);
    for (qsizetype i = 0; i < texto.size(); ++i) {
      const QChar c = texto[i];
      if (Quebra(c)) {
        // A backslash before the newline is a hard break. The continuation follows it at once, so
        // the next line stays inside the same quote or list item, and that line counts as not
        // begun again.
        saida += QStringLiteral("\\\n") + continuacao_;
        inicio_ = true;
        continue;
      }
      if (inicio_) {
        if (c == u' ') {
          // Four spaces would make code, and fewer are dropped: kept as
          // no-break spaces, which Markdown takes for text.
          saida += QChar(EspacoDuro);
          // The line still counts as not begun, so in "  - x" the hyphen after the two blanks is
          // escaped too.
          continue;
        }
        if (c == u'\t') {
          saida += QStringLiteral("&#9;");
          continue;
        }
        inicio_ = false;
        if (c == u'-' || c == u'+' || c == u'=') {
          saida += QLatin1Char('\\') + c;
          continue;
        }
        if (DigitoAscii(c)) {
          // Looks ahead over at most ten digits for a list number. "12. x" stops at j = 2, finds
          // the point and a blank after it, and comes out as "12\. x". "1.5" is left alone, since
          // a digit follows the point.
          qsizetype j = i;
          while (j < texto.size() && j - i < 10 && DigitoAscii(texto[j])) ++j;
          const bool marcaDeLista = j < texto.size() && (texto[j] == u'.' || texto[j] == u')') &&
                                    (j + 1 == texto.size() || texto[j + 1] == u' ' || texto[j + 1] == u'\t' ||
                                     Quebra(texto[j + 1]));
          if (marcaDeLista) {
            saida += texto.mid(i, j - i) + QLatin1Char('\\') + texto[j];
            // The digits and the mark are already written; the loop's own increment then steps
            // past the mark.
            i = j;
            continue;
          }
        }
      }
      switch (c.unicode()) {
        case u'\\':
        case u'`':
        case u'*':
        case u'_':
        case u'[':
        case u']':
        case u'#':
        case u'|':
        case u'~':
        case u'@':  // e-mail autolinks
          saida += QLatin1Char('\\') + c;
          break;
        case u'<':
          saida += QStringLiteral("&lt;");
          break;
        case u'>':
          saida += QStringLiteral("&gt;");
          break;
        case u'&':
          saida += QStringLiteral("&amp;");
          break;
        case u':':  // "http://" autolinks
          saida += texto.mid(i + 1, 2) == QLatin1String("//") ? QStringLiteral("\\:") : QStringLiteral(":");
          break;
        case u'.': {  // "www." autolinks
          const bool www = i >= 3 &&
                           texto.mid(i - 3, 3).compare(QLatin1String("www"), Qt::CaseInsensitive) == 0 &&
                           (i == 3 || !texto[i - 4].isLetterOrNumber());
          saida += www ? QStringLiteral("\\.") : QStringLiteral(".");
          break;
        }
        default:
          saida += c;
      }
    }
    return saida;
  }

  // Something other than text began the line (a picture).
  void Comecou() { inicio_ = false; }

 private:
  QString continuacao_;
  // Kept from one call to the next, so the second fragment of a line is not escaped as if it began
  // one.
  bool inicio_;
};

// A link or picture destination: percent-encoded, so that no space,
// parenthesis or angle bracket ends it; "&" as an entity keeps the query.
QString Destino(const QString& endereco) {
  // "%" is among the characters left as they are, so an address already encoded is not encoded
  // twice: "a%20b" stays, and "a b(1)" becomes "a%20b%281%29".
  QString destino = QString::fromLatin1(endereco.toUtf8().toPercentEncoding(":/?#@!$&'*+,;=%"));
  destino.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  return destino;
}

// The alternative text of a picture needs no escape at all: Qt's reader
// makes one picture of each piece of text between escapes, entities or
// autolinks in it. Of a name (a placeholder's), the last part; letters,
// digits, points, hyphens and spaces only.
QString TextoAlternativo(const QString& texto) {
  // "fotos/obra_1.png" gives "obra_1.png" here and "obra 1.png" after the loop below. A name
  // ending in "/" has an empty last part and ends up as "figura".
  QString parte = texto.section(QLatin1Char('/'), -1);
  if (parte.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) parte.remove(0, 4);
  QString limpo;
  for (const QChar c : parte) limpo += c.isLetterOrNumber() || c == u'.' || c == u'-' ? c : QChar(u' ');
  limpo = limpo.simplified();
  return limpo.isEmpty() ? QStringLiteral("figura") : limpo;
}

bool Branco(QChar c) { return c == u' ' || c == u'\t' || Quebra(c); }

// Serves one document: the pieces are never cleared, so a second call to Documento would repeat
// the first one's text.
class Escritor {
 public:
  QString Documento(const QTextDocument& documento) {
    Quadro(documento.rootFrame());
    QString saida;
    for (std::size_t i = 0; i < pedacos_.size(); ++i) {
      // Items in a row are one newline apart, which keeps them one compact list. Any other pair
      // needs the blank line, or Markdown would run two paragraphs together.
      if (i > 0) saida += pedacos_[i - 1].itemDeLista && pedacos_[i].itemDeLista ? "\n" : "\n\n";
      saida += pedacos_[i].texto;
    }
    if (!saida.isEmpty()) saida += QLatin1Char('\n');
    return saida;
  }

 private:
  struct Pedaco {
    QString texto;
    bool itemDeLista;
  };

  // Goes through the frame in text order. A table is written whole by Tabela; any other inner
  // frame has no Markdown form, so its contents are written as if they stood in the outer one.
  void Quadro(QTextFrame* quadro) {
    for (auto it = quadro->begin(); !it.atEnd(); ++it) {
      if (QTextFrame* filho = it.currentFrame()) {
        if (auto* tabela = qobject_cast<QTextTable*>(filho))
          Tabela(*tabela);
        else
          Quadro(filho);
      } else {
        Bloco(it.currentBlock());
      }
    }
  }

  void Bloco(const QTextBlock& bloco) {
    const QTextBlockFormat formato = bloco.blockFormat();
    const bool regua = formato.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    QString prefixo;
    const int citacao = formato.intProperty(QTextFormat::BlockQuoteLevel);
    for (int i = 0; i < citacao; ++i) prefixo += QStringLiteral("> ");
    // Taken before the heading or list mark is added: a line after a hard break repeats the quote
    // marks but must not open a second heading or item.
    QString continuacao = prefixo;
    bool item = false;
    const int titulo = formato.headingLevel();
    if (titulo > 0) {
      // Markdown has six heading levels, so deeper ones are written as the sixth. A heading that
      // is also in a list is written as a heading only.
      prefixo += QString(qMin(titulo, 6), u'#') + QLatin1Char(' ');
    } else if (QTextList* lista = bloco.textList()) {
      item = true;
      const QTextListFormat f = lista->format();
      // Lists start at indent 1, which gets no blanks; indent 3 gets eight.
      const QString recuo(4 * qMax(f.indent() - 1, 0), u' ');
      const bool marcadores = f.style() == QTextListFormat::ListDisc ||
                              f.style() == QTextListFormat::ListCircle ||
                              f.style() == QTextListFormat::ListSquare;
      // Every style other than the three bullets, letters and Roman numerals included, becomes a
      // decimal number. itemNumber counts from zero, hence the 1 added.
      const QString marca =
          marcadores ? QStringLiteral("- ") : QString::number(lista->itemNumber(bloco) + 1) + ". ";
      prefixo += recuo + marca;
      // Blanks as wide as the mark keep the next line inside the item: "12. " at indent 2 gives
      // four blanks and four more.
      continuacao += recuo + QString(marca.size(), u' ');
    }
    const QString linha = Linha(bloco, continuacao, titulo > 0, false);
    // An empty paragraph writes nothing, as pieces are already set apart by blank lines. An empty
    // item keeps its mark, so the numbers after it show no gap.
    if (!linha.isEmpty() || item) pedacos_.push_back({prefixo + linha, item});
    if (regua) pedacos_.push_back({QStringLiteral("* * *"), false});
  }

  void Tabela(const QTextTable& tabela) {
    QStringList linhas;
    for (int l = 0; l < tabela.rows(); ++l) {
      QStringList celulas;
      for (int c = 0; c < tabela.columns(); ++c) {
        const QTextTableCell celula = tabela.cellAt(l, c);
        QString texto;
        // cellAt returns the same cell for each position a merged cell covers. Only its top left
        // position writes the text and the others stay empty, so each row keeps the full number of
        // columns.
        if (celula.row() == l && celula.column() == c) {
          QStringList partes;
          for (QTextBlock b = celula.firstCursorPosition().block();
               b.isValid() && b.position() <= celula.lastCursorPosition().position(); b = b.next())
            if (const QString p = Linha(b, QString(), false, true); !p.isEmpty()) partes << p;
          texto = partes.join(QLatin1Char(' '));
        }
        celulas << texto;
      }
      linhas << QStringLiteral("| ") + celulas.join(QStringLiteral(" | ")) + QStringLiteral(" |");
      // The line of dashes is what makes the lines a table, and it must come second; the first row
      // thus becomes the header.
      if (l == 0) {
        QStringList tracos;
        for (int c = 0; c < tabela.columns(); ++c) tracos << QStringLiteral("---");
        linhas << QStringLiteral("| ") + tracos.join(QStringLiteral(" | ")) + QStringLiteral(" |");
      }
    }
    if (!linhas.isEmpty()) pedacos_.push_back({linhas.join(QLatin1Char('\n')), false});
  }

  // The text of a paragraph; in a heading or a table cell, on one line.
  // A heading is bold by itself: bold is not marked in it.
  QString Linha(const QTextBlock& bloco, const QString& continuacao, bool titulo, bool celula) {
    const bool umaLinha = titulo || celula;
    std::vector<QTextFragment> fragmentos;
    for (auto it = bloco.begin(); !it.atEnd(); ++it) fragmentos.push_back(it.fragment());
    Escapador escapa(continuacao, !celula);
    QString saida;
    // Both branches below move `i` on: one fragment for plain text, a whole run for a link.
    for (std::size_t i = 0; i < fragmentos.size();) {
      const QTextCharFormat f = fragmentos[i].charFormat();
      const QString href = f.isAnchor() ? f.anchorHref() : QString();
      if (href.isEmpty()) {
        saida += Trecho(fragmentos[i++], escapa, umaLinha, titulo);
        continue;
      }
      // Qt splits a link where its format changes. Fragments with the same address are gathered
      // into one link, so a half bold one reads "[see **this**](x)" and not as two links. The
      // first fragment always matches, so the loop advances.
      QString dentro;
      for (; i < fragmentos.size() && fragmentos[i].charFormat().isAnchor() &&
             fragmentos[i].charFormat().anchorHref() == href;
           ++i)
        dentro += Trecho(fragmentos[i], escapa, umaLinha, titulo);
      saida += QLatin1Char('[') + dentro + QStringLiteral("](") + Destino(href) + QLatin1Char(')');
    }
    // A hard break at the end of a paragraph would be a lone backslash.
    const QString quebraFinal = QStringLiteral("\\\n") + continuacao;
    while (saida.endsWith(quebraFinal)) saida.chop(quebraFinal.size());
    return saida;
  }

  QString Trecho(const QTextFragment& fragmento, Escapador& escapa, bool umaLinha, bool titulo) {
    const QTextCharFormat f = fragmento.charFormat();
    if (f.isImageFormat()) {
      const QTextImageFormat imagem = f.toImageFormat();
      const QString uma = QStringLiteral("![") +
                          TextoAlternativo(imagem.stringProperty(QTextFormat::ImageAltText)) +
                          QStringLiteral("](") + Destino(imagem.name()) + QLatin1Char(')');
      escapa.Comecou();
      QString saida;
      // Equal pictures side by side form one fragment with one character each, so the picture is
      // written once per character.
      for (int i = 0; i < fragmento.length(); ++i) saida += uma;
      return saida;
    }
    QString texto = fragmento.text();
    if (umaLinha)
      for (QChar& c : texto)
        if (Quebra(c)) c = u' ';
    // Weights above Medium, from DemiBold up, count as bold, since Markdown has a single degree.
    const bool negrito = !titulo && f.fontWeight() > QFont::Medium;
    const bool italico = f.fontItalic();
    const bool riscado = f.fontStrikeOut();
    if (!negrito && !italico && !riscado) return escapa(texto);
    // The marks go around the text itself: "** x**" would not be bold.
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && Branco(texto[inicio])) ++inicio;
    while (fim > inicio && Branco(texto[fim - 1])) --fim;
    // Marks around nothing but blanks would show as literal asterisks.
    if (inicio == fim) return escapa(texto);
    QString abre, fecha;
    if (negrito) abre += QStringLiteral("**");
    if (italico) abre += QLatin1Char('*');
    if (riscado) abre += QStringLiteral("~~");
    // The closing marks mirror the opening ones: "***~~" is closed by "~~***", so the marks nest.
    for (qsizetype i = abre.size() - 1; i >= 0; --i) fecha += abre[i];
    // The three parts go through `escapa` in reading order because it tracks the start of the
    // line. In the middle of a line, a bold "x " comes out as "**x** ".
    QString saida = escapa(texto.left(inicio));
    saida += abre + escapa(texto.mid(inicio, fim - inicio)) + fecha;
    saida += escapa(texto.mid(fim));
    return saida;
  }

  std::vector<Pedaco> pedacos_;
};

}  // namespace

QString EscreveMarkdown(const QTextDocument& documento) { return Escritor().Documento(documento); }

}  // namespace sopralis
