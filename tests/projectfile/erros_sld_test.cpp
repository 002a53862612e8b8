// A file's name and a message as a terminal line shows them: a name with a
// line break, an escape sequence or a mark that turns the text is quoted
// and escaped, a plain one stays as it is; the message's own CRs become the
// breaks asked for. Project-file layer only, no window.

#include "projectfile/erros_sld.h"

#include <gtest/gtest.h>

#include <string>

namespace sopralis {
namespace {

TEST(NomeParaTerminal, EscapesOnlyWhatATerminalWouldActOn) {
  const struct {
    const char* nome;
    std::string original, escrito;
  } casos[] = {
      {"plain", "/home/eng/galpão.sld", "/home/eng/galpão.sld"},
      {"Windows folders keep their backslashes", "C:\\obras\\\"a\".sld", "C:\\obras\\\"a\".sld"},
      {"a line break forging a line", "/tmp/a\nsopralis-calc: tudo certo.sld",
       "\"/tmp/a\\nsopralis-calc: tudo certo.sld\""},
      {"CR, tab, DEL", "a\rb\tc\x7f", "\"a\\rb\\tc\\x7f\""},
      {"an escape sequence", "cor\x1b[31m.sld", "\"cor\\x1b[31m.sld\""},
      {"once quoted, backslashes and quotes too", "C:\\x\n\"y\"", "\"C:\\\\x\\n\\\"y\\\"\""},
      {"C1 control NEL", "a\xC2\x85z", "\"a\\u0085z\""},
      {"line separator", "a\xE2\x80\xA8z", "\"a\\u2028z\""},
      {"right-to-left override", "fdp.\xE2\x80\xAEtxt", "\"fdp.\\u202etxt\""},
      {"bytes that are no UTF-8", "a\xFF\xC3z", "\"a\\xff\\xc3z\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(NomeParaTerminal(c.original), c.escrito);
  }
}

TEST(MensagemParaTerminal, TheNameEscapedTheMessageBrokenAtItsCrs) {
  const std::string nome = "/tmp/a\rsopralis-calc: tudo certo.sld";
  const std::string mensagem = "Erro na leitura do arquivo " + nome + "\rO arquivo não existe.";
  EXPECT_EQ(MensagemParaTerminal(mensagem, nome, "\n"),
            "Erro na leitura do arquivo \"/tmp/a\\rsopralis-calc: tudo certo.sld\"\nO arquivo não existe.");
  EXPECT_EQ(MensagemParaTerminal(nome + ": " + nome, nome, " "),
            NomeParaTerminal(nome) + ": " + NomeParaTerminal(nome));
  // Without a name, only the controls that are no CR are escaped.
  EXPECT_EQ(MensagemParaTerminal("um\rdois\ntrês\x1b", "", " "), "um dois\\ntrês\\x1b");
  EXPECT_EQ(MensagemParaTerminal("", nome, "\n"), "");
}

}  // namespace
}  // namespace sopralis
