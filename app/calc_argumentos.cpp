/*
 * Turns the command line of sopralis-calc into one record of settings and holds the usage text.
 * The arguments are read once, left to right, and the first error ends the reading with `erro`
 * set, so the caller has to test `erro` before using the other fields. Flags are only recorded
 * here; main acts on them in the order error, help, version, and checks the report's extension
 * itself.
 */
#include "app/calc_argumentos.h"

namespace sopralis {

ArgumentosCalc LeArgumentos(const QStringList& argumentos) {
  ArgumentosCalc a;
  bool opcoes = true;
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    const QString& arg = argumentos.at(i);
    if (opcoes && arg == QLatin1String("--")) {
      // Only the first "--" is dropped. With `opcoes` off, every later argument falls to the last
      // branch: "-- -a.sld --" gives the files "-a.sld" and "--".
      opcoes = false;
    } else if (opcoes && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
      a.ajuda = true;
    } else if (opcoes && arg == QLatin1String("--version")) {
      a.versao = true;
    } else if (opcoes && arg == QLatin1String("--json")) {
      a.json = true;
    } else if (opcoes && arg == QLatin1String("--relatorio")) {
      if (i + 1 >= argumentos.size()) {
        a.erro = QStringLiteral("--relatorio precisa do nome do arquivo de saída");
        return a;
      }
      // The ++i steps over the value, so that the loop does not read it again as a file. A later
      // --relatorio replaces this name.
      a.relatorio = argumentos.at(++i);
    } else if (opcoes && arg.startsWith(QLatin1String("--relatorio="))) {
      // 12 is the length of "--relatorio=": "--relatorio=rel.pdf" leaves "rel.pdf".
      a.relatorio = arg.mid(12);
      if (a.relatorio.isEmpty()) {
        a.erro = QStringLiteral("--relatorio precisa do nome do arquivo de saída");
        return a;
      }
    } else if (opcoes && arg.startsWith(QLatin1Char('-'))) {
      // Has to come after the known options, which start with "-" too.
      a.erro = QStringLiteral("opção desconhecida: ") + arg;
      return a;
    } else {
      a.arquivos << arg;
    }
  }
  // Help and version need no file, so they are exempt.
  if (!a.ajuda && !a.versao && a.arquivos.isEmpty()) a.erro = QStringLiteral("nenhum arquivo .sld indicado");
  return a;
}

QString TextoUso() {
  // The extensions are written out by hand here, while ExtensoesDeRelatorio reads them from the
  // converters: a change of formats has to be made in this text too.
  return QStringLiteral(
      "Uso: sopralis-calc [--json] [--relatorio SAIDA] ARQUIVO.sld...\n"
      "\n"
      "Calcula cada projeto como o botão \"Ler Arquivo\" do Sopralis logo após\n"
      "a abertura do programa (telhado pelo ângulo, opções iniciais): lê o\n"
      "arquivo e refaz todas as páginas, até o relatório.\n"
      "\n"
      "Opções:\n"
      "  --json            escreve na saída padrão um vetor JSON com um objeto\n"
      "                    por arquivo calculado, na ordem dos arquivos: todos\n"
      "                    os campos do projeto, \"arquivo\" (o nome completo)\n"
      "                    e \"mensagens\" (as mensagens mostradas durante o\n"
      "                    cálculo, em ordem). Números com ponto.\n"
      "  --relatorio SAIDA grava o relatório de cálculo em SAIDA; o formato vem\n"
      "                    da extensão: .rtf, .html, .htm, .odt, .pdf, .txt, .md.\n"
      "                    Com vários arquivos, o nome de cada um entra antes da\n"
      "                    extensão: --relatorio rel.pdf a.sld b.sld grava\n"
      "                    rel-a.pdf e rel-b.pdf (rel-a-2.pdf, ... se dois\n"
      "                    arquivos tiverem o mesmo nome).\n"
      "  -h, --help        mostra este texto.\n"
      "  --version         mostra a versão do programa e a edição da norma.\n"
      "  --                o que vem depois são nomes de arquivo.\n"
      "\n"
      "Sem --json, escreve um resumo de cada projeto: S1, S2, S3, Vk, q e as\n"
      "dezesseis cargas do pórtico (kN/m, por caso e por elemento).\n"
      "\n"
      "Um arquivo que não pode ser calculado tem a mensagem do programa\n"
      "(\"Erro na leitura do arquivo ...\", e as mensagens antes dela) escrita\n"
      "na saída de erros e não entra na saída padrão; os outros arquivos são\n"
      "calculados mesmo assim.\n"
      "\n"
      "Saída: 0 tudo calculado; 1 algum arquivo falhou; 2 erro de uso.\n");
}

}  // namespace sopralis
