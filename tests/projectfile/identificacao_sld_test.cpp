// The identification lines of the .sld file: written after the numbered
// lines, read back with accents, backslashes and line breaks, unknown keys
// ignored, and never taken for a number by the reader of the numbered
// lines. Project-file layer only, no window.

#include "projectfile/identificacao_sld.h"

#include <gtest/gtest.h>

#include <string>

#include "dados_teste.h"
#include "projectfile/leitura_sld.h"

namespace sopralis {
namespace {

Identificacao Completa() {
  Identificacao id;
  id.obra = "Galpão de estocagem — Bloco C";
  id.cliente = "Cooperativa Agrícola São José";
  id.local = "Ijuí/RS";
  id.responsavel = "Eng.ª Conceição Araújo";
  id.registro = "CREA-RS 123456/D";
  id.art = "RS20260012345";
  id.data = "22/12/2026";
  id.revisao = "R1";
  id.observacoes = "Telhas \\ terças conforme projeto.\r\nVer planta 2.\nÚltima linha";
  return id;
}

TEST(IdentificacaoSld, RoundTripsAfterTheNumberedLines) {
  const std::string numeros = teste::LeDados("exemplo.sld");
  const Identificacao id = Completa();
  const std::string arquivo = numeros + EscreveIdentificacao(id);

  const ConteudoSld lido = SeparaIdentificacao(arquivo);
  EXPECT_EQ(lido.numeros, numeros);
  // Line breaks are kept as LF: a CR LF typed in the box is one break.
  Identificacao esperada = id;
  esperada.observacoes = "Telhas \\ terças conforme projeto.\nVer planta 2.\nÚltima linha";
  EXPECT_EQ(lido.identificacao, esperada);

  // Each field on one line of its own, with the exact keys, CR LF, in order.
  const std::string linhas = EscreveIdentificacao(id);
  EXPECT_EQ(linhas.substr(0, linhas.find("\r\n") + 2), "obra=Galpão de estocagem — Bloco C\r\n");
  EXPECT_NE(linhas.find("\r\nobservacoes=Telhas \\\\ terças conforme projeto.\\nVer planta 2.\\nÚltima linha\r\n"),
            std::string::npos);
  std::size_t quebras = 0;
  for (char c : linhas) quebras += c == '\n';
  EXPECT_EQ(quebras, 9u);
  EXPECT_LT(linhas.find("responsavel="), linhas.find("registro="));
  EXPECT_LT(linhas.find("revisao="), linhas.find("observacoes="));
}

TEST(IdentificacaoSld, EmptyIdentificationWritesNothing) {
  EXPECT_EQ(EscreveIdentificacao(Identificacao{}), "");
  Identificacao soData;
  soData.data = "01/02/2027";
  EXPECT_EQ(EscreveIdentificacao(soData), "data=01/02/2027\r\n");
}

TEST(IdentificacaoSld, EscapesReadBackExactly) {
  const struct {
    std::string valor, escrito;
  } casos[] = {
      {"C:\\obras\\n1", "C:\\\\obras\\\\n1"},  // a backslash before an n is no line break
      {"a\nb", "a\\nb"},
      {"fim\\", "fim\\\\"},
      {"=igual=", "=igual="},
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(EscapaValor(c.valor), c.escrito);
    EXPECT_EQ(DesescapaValor(c.escrito), c.valor);
  }
  // What no writer produces is kept as it stands.
  EXPECT_EQ(DesescapaValor("tab\\t e barra final\\"), "tab\\t e barra final\\");
}

TEST(IdentificacaoSld, ReadingCases) {
  const std::string exemplo = teste::LeDados("exemplo.sld");
  const struct {
    const char* nome;
    std::string arquivo;
    std::string numeros;
    std::string obra, cliente;
  } casos[] = {
      {"file without keys reads as before", exemplo, exemplo, "", ""},
      {"unknown keys ignored", exemplo + "versao=3\r\nobra=X\r\nCliente=maiúscula\r\n", exemplo, "X", ""},
      {"a key given twice keeps the last", exemplo + "obra=A\r\nobra=B\r\n", exemplo, "B", ""},
      {"LF ends and blanks before the key", exemplo + "  obra=Y\nlixo sem chave\ncliente=Z", exemplo, "Y", "Z"},
      {"a 24th numbered line stays a number line", exemplo + "0\r\nobra=W\r\n", exemplo + "0\r\n", "W", ""},
      {"keys right after line 16", exemplo.substr(0, exemplo.find("1\r\n  0.00")) + "obra=V\r\n",
       exemplo.substr(0, exemplo.find("1\r\n  0.00")), "V", ""},
      {"empty value", exemplo + "obra=\r\n", exemplo, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const ConteudoSld lido = SeparaIdentificacao(c.arquivo);
    EXPECT_EQ(lido.numeros, c.numeros);
    EXPECT_EQ(lido.identificacao.obra, c.obra);
    EXPECT_EQ(lido.identificacao.cliente, c.cliente);
  }
}

TEST(IdentificacaoSld, KeyLinesAreNeverReadAsNumbers) {
  // A file cut after V0 and followed by its identification: the missing
  // option numbers read as 0, as at the end of the file, and no key line
  // reaches the number reader.
  const std::string exemplo = teste::LeDados("exemplo.sld");
  const std::string curto = exemplo.substr(0, exemplo.find("1\r\n  0.00")) + "obra=Galpão\r\ndata=1\r\n";
  LeitorSld leitor(SeparaIdentificacao(curto).numeros);
  for (int i = 0; i < 5; ++i) leitor.LeDecimal();
  for (int i = 0; i < 10; ++i) leitor.LePar();
  EXPECT_EQ(leitor.LeDecimal(), 35.0);
  EXPECT_EQ(leitor.LeOpcao(), 0);
  EXPECT_TRUE(leitor.NoFim());

  // The reader of the numbered lines alone fails on them: that is why they
  // are split off first.
  LeitorSld semSeparar(curto);
  for (int i = 0; i < 5; ++i) semSeparar.LeDecimal();
  for (int i = 0; i < 10; ++i) semSeparar.LePar();
  semSeparar.LeDecimal();
  EXPECT_THROW(semSeparar.LeOpcao(), ErroLeituraSld);
}

TEST(IdentificacaoSld, RecognisesKeyLines) {
  EXPECT_TRUE(EhLinhaDeChave("obra=x"));
  EXPECT_TRUE(EhLinhaDeChave("chave_2="));
  EXPECT_FALSE(EhLinhaDeChave(" 12.00"));
  EXPECT_FALSE(EhLinhaDeChave("=x"));
  EXPECT_FALSE(EhLinhaDeChave("1=x"));
  EXPECT_FALSE(EhLinhaDeChave("ob ra=x"));
  EXPECT_FALSE(EhLinhaDeChave("obra"));
}

}  // namespace
}  // namespace sopralis
