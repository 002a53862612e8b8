/*
 * Translates the name of an RTF control word into the Acao the reader carries out. AcaoDaPalavra
 * builds the table on its first call through MontaTabela and afterwards only reads it. Several
 * words may share one action where the document model keeps no difference between them, and a name
 * that is not in the table gives Desconhecida, leaving the decision to the caller.
 */
#include "report/rtf/rtf_palavras.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace sopralis::rtf {
namespace {

// As palavras, repartidas pelo comprimento e pela primeira letra: achar uma
// (ou saber que não está) custa comparar com as poucas do seu compartimento,
// sem calcular o hash da palavra inteira a cada palavra de controle lida.
class Tabela {
 public:
  // The list goes through emplace as well, so a name repeated in it keeps its first action instead
  // of filling a second entry.
  Tabela(std::initializer_list<std::pair<std::string_view, Acao>> palavras) {
    for (const auto& [nome, acao] : palavras) emplace(nome, acao);
  }

  // Como num mapa: a primeira ação dada a um nome é a que vale.
  void emplace(std::string_view nome, Acao acao) {
    // Desconhecida doubles as the sign for "not there", so a name must not be registered with that
    // action: it would look absent and could be added again.
    if (Procura(nome) != Acao::Desconhecida) return;
    compartimentos_[Indice(nome)].emplace_back(nome, acao);
  }

  // Compares whole names, case included, because words of different lengths can share a
  // compartment. The cost is one pass over that compartment, whether or not the name is found.
  Acao Procura(std::string_view nome) const {
    for (const auto& [outro, acao] : compartimentos_[Indice(nome)])
      if (outro == nome) return acao;
    return Acao::Desconhecida;
  }

 private:
  // Length modulo 16 picks a row of 64 and the low six bits of the first letter pick the place in
  // it. For "par" that is 3 * 64 + (112 & 63) = 192 + 48 = 240. The largest result is 15 * 64 + 63
  // = 1023, the last index of compartimentos_, so changing a mask means changing the array size
  // too.
  static std::size_t Indice(std::string_view nome) {
    // front() on an empty view is undefined, hence the early return.
    if (nome.empty()) return 0;
    // Lengths from 16 up wrap around: "colorschememapping" has 18 letters, so it lands with "cf"
    // in 2 * 64 + 35 = 163. Only the comparison in Procura tells them apart.
    return ((nome.size() & 15u) << 6) | (static_cast<unsigned char>(nome.front()) & 63u);
  }

  // The names are views, not copies, so whatever is registered must live as long as the table; the
  // string literals in MontaTabela do.
  std::array<std::vector<std::pair<std::string_view, Acao>>, 16 * 64> compartimentos_;
};

Tabela MontaTabela() {
  // Cells and rows of nested tables get the actions of a tab and a paragraph, so their text is
  // kept but not their grid. \sect likewise counts as a paragraph end, and \qd is treated like
  // \qj.
  Tabela t = {
      {"fonttbl", Acao::TabelaFontes},
      {"colortbl", Acao::TabelaCores},
      {"pict", Acao::Imagem},
      {"shppict", Acao::ImagemPreferida},
      {"ansicpg", Acao::CodigoPaginaAnsi},
      {"ansi", Acao::Ansi},
      {"mac", Acao::Mac},
      {"pc", Acao::Pc},
      {"pca", Acao::Pca},
      {"deff", Acao::FontePadrao},
      {"uc", Acao::PuloUnicode},
      {"u", Acao::Unicode},
      {"par", Acao::Paragrafo},
      {"sect", Acao::Paragrafo},
      {"row", Acao::FimLinhaTabela},
      {"nestrow", Acao::Paragrafo},
      {"line", Acao::Linha},
      {"tab", Acao::Tabulacao},
      {"cell", Acao::FimCelula},
      {"intbl", Acao::DentroTabela},
      {"trowd", Acao::DefineLinhaTabela},
      {"cellx", Acao::LimiteCelula},
      {"brdrnone", Acao::SemBorda},
      {"keepn", Acao::MantemComProximo},
      {"nestcell", Acao::Tabulacao},
      {"pard", Acao::RedefineParagrafo},
      {"ql", Acao::AlinhaEsquerda},
      {"qc", Acao::AlinhaCentro},
      {"qr", Acao::AlinhaDireita},
      {"qj", Acao::Justifica},
      {"qd", Acao::Justifica},
      {"fi", Acao::RecuoPrimeiraLinha},
      {"li", Acao::RecuoEsquerdo},
      {"ri", Acao::RecuoDireito},
      {"plain", Acao::Simples},
      {"b", Acao::Negrito},
      {"i", Acao::Italico},
      {"ulnone", Acao::SemSublinhado},
      {"v", Acao::Oculto},
      {"fs", Acao::TamanhoFonte},
      {"f", Acao::Fonte},
      {"cf", Acao::CorTexto},
      {"emdash", Acao::TravessaoEme},
      {"endash", Acao::TravessaoEne},
      {"bullet", Acao::Marcador},
      {"lquote", Acao::AspaSimplesAbre},
      {"rquote", Acao::AspaSimplesFecha},
      {"ldblquote", Acao::AspasAbre},
      {"rdblquote", Acao::AspasFecha},
      {"emspace", Acao::EspacoEme},
      {"enspace", Acao::EspacoEne},
      {"qmspace", Acao::EspacoQuarto},
      {"fcharset", Acao::ConjuntoCaracteres},
      {"red", Acao::Vermelho},
      {"green", Acao::Verde},
      {"blue", Acao::Azul},
      {"picw", Acao::LarguraImagem},
      {"pich", Acao::AlturaImagem},
      {"picwgoal", Acao::LarguraDesejada},
      {"pichgoal", Acao::AlturaDesejada},
      {"picscalex", Acao::EscalaX},
      {"picscaley", Acao::EscalaY},
      {"pngblip", Acao::FormatoPng},
      {"jpegblip", Acao::FormatoJpeg},
  };
  for (const char* nome :
       {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
        "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
    t.emplace(nome, Acao::Sublinhado);
  // The four sides share one action because CelulaDefinida has a single border flag for the whole
  // cell.
  for (const char* nome : {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"}) t.emplace(nome, Acao::BordaCelula);
  // These words only name a line style; what the line belongs to depends on the word before it,
  // which LeitorTabelas tracks. \brdrnone is kept apart since it means no line.
  for (const char* nome : {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash", "brdrhair", "brdrtriple",
                           "brdrinset", "brdroutset", "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrwavy"})
    t.emplace(nome, Acao::EstiloBorda);
  // These picture formats get an action of their own, so they can be told from PNG and JPEG rather
  // than passing as unknown words.
  for (const char* nome : {"wmetafile", "emfblip", "macpict", "pmmetafile", "dibitmap", "wbitmap"})
    t.emplace(nome, Acao::FormatoNaoSuportado);
  // Destinos cujo conteúdo não é texto do corpo (ou é uma alternativa a outro
  // que se lê, como \nonshppict diante de \shppict).
  for (const char* nome : {"info",
                           "stylesheet",
                           "header",
                           "headerl",
                           "headerr",
                           "headerf",
                           "footer",
                           "footerl",
                           "footerr",
                           "footerf",
                           "footnote",
                           "annotation",
                           "pn",
                           "pntxta",
                           "pntxtb",
                           "fldinst",
                           "xe",
                           "tc",
                           "txe",
                           "rxe",
                           "nonshppict",
                           "shpinst",
                           "objdata",
                           "objclass",
                           "datafield",
                           "comment",
                           "author",
                           "operator",
                           "title",
                           "subject",
                           "keywords",
                           "doccomm",
                           "company",
                           "template",
                           "ftnsep",
                           "ftnsepc",
                           "ftncn",
                           "aftnsep",
                           "aftnsepc",
                           "aftncn",
                           "themedata",
                           "colorschememapping",
                           "latentstyles",
                           "datastore",
                           "listtable",
                           "listoverridetable",
                           "revtbl",
                           "rsidtbl",
                           "generator",
                           "xmlnstbl",
                           "mmathPr",
                           "pgdsctbl",
                           "fchars",
                           "lchars",
                           "bkmkstart",
                           "bkmkend",
                           "userprops",
                           "docvar",
                           "filetbl",
                           "atnid",
                           "atnauthor",
                           "atrfstart",
                           "atrfend",
                           "protusertbl",
                           "wgrffmtfilter",
                           "picprop",
                           "blipuid",
                           "panose",
                           "falt",
                           "fname",
                           "do",
                           "buptim",
                           "creatim",
                           "revtim",
                           "printim",
                           "hlinkbase",
                           "nextfile",
                           "private",
                           "formfield",
                           "background",
                           "pgp",
                           "listpicture",
                           "styrsid",
                           "ud"})
    t.emplace(nome, Acao::DestinoIgnorado);
  return t;
}

}  // namespace

// Expects the bare name as the lexer delivers it, without the backslash or the number: \fs24 is
// looked up as "fs".
Acao AcaoDaPalavra(QByteArrayView nome) {
  // A local static is initialised once, and a thread that arrives during the first call waits for
  // it to finish. Being const afterwards, the table needs no lock for lookups.
  static const Tabela tabela = MontaTabela();
  return tabela.Procura(std::string_view(nome.data(), static_cast<std::size_t>(nome.size())));
}

}  // namespace sopralis::rtf
