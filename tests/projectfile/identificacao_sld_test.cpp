// The identification lines of the .sld file: written after the numbered
// lines, read back with accents (in UTF-8 or, line by line, Windows-1252),
// backslashes and line breaks, unknown keys ignored, and never taken for a
// number by the reader of the numbered lines unless they stand where a
// record belongs. Project-file layer only, no window.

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
  EXPECT_EQ(lido.numeros, arquivo);  // the reader of the records stops after them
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
    std::string obra, cliente;
  } casos[] = {
      {"file without keys reads as before", exemplo, "", ""},
      {"unknown keys ignored", exemplo + "versao=3\r\nobra=X\r\nCliente=maiúscula\r\n", "X", ""},
      {"a key given twice keeps the last", exemplo + "obra=A\r\nobra=B\r\n", "B", ""},
      {"LF ends and blanks before the key", exemplo + "  obra=Y\nlixo sem chave\ncliente=Z", "Y", "Z"},
      {"a 24th numbered line stays a number line", exemplo + "0\r\nobra=W\r\n", "W", ""},
      {"keys right after line 16", exemplo.substr(0, exemplo.find("1\r\n  0.00")) + "obra=V\r\n", "V", ""},
      {"empty value", exemplo + "obra=\r\n", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const ConteudoSld lido = SeparaIdentificacao(c.arquivo);
    EXPECT_EQ(lido.numeros, c.arquivo);
    EXPECT_EQ(lido.identificacao.obra, c.obra);
    EXPECT_EQ(lido.identificacao.cliente, c.cliente);
  }
}

TEST(IdentificacaoSld, KeyLinesAreNeverReadAsNumbers) {
  // After the last record the reader stops: an older file's 23 lines and
  // its identification read as they always did.
  const std::string exemplo = teste::LeDados("exemplo_lf.sld");
  LeitorSld completo(SeparaIdentificacao(exemplo + "obra=Galpão\r\ndata=1\r\n").numeros);
  for (int i = 0; i < 5; ++i) completo.LeDecimal();
  for (int i = 0; i < 10; ++i) completo.LePar();
  completo.LeDecimal();
  completo.LeOpcao();
  for (int i = 0; i < 3; ++i) completo.LeDecimal();
  for (int i = 0; i < 3; ++i) completo.LeOpcao();
  EXPECT_FALSE(completo.ProximoEhInteiro());

  // A file cut after V0 and followed by its identification: the key line
  // stands where the S1 option belongs, and is named there, not taken for
  // the end of the numbers.
  const std::string curto = exemplo.substr(0, exemplo.find("1\n  0.00")) + "obra=Galpão\r\ndata=1\r\n";
  LeitorSld leitor(SeparaIdentificacao(curto).numeros);
  for (int i = 0; i < 5; ++i) leitor.LeDecimal();
  for (int i = 0; i < 10; ++i) leitor.LePar();
  EXPECT_EQ(leitor.LeDecimal(), 35.0);
  try {
    leitor.LeOpcao();
    ADD_FAILURE() << "a key line read as an option";
  } catch (const ErroLeituraSld& erro) {
    EXPECT_EQ(std::string(erro.what()), "linha 17: 'obra=Galpão' não é um número inteiro");
  }
}

// A file saved "ANSI" on a Brazilian Windows holds its accents in
// Windows-1252; each line that is not valid UTF-8 is read so, and a line
// that is stays as it is.
TEST(IdentificacaoSld, LinesThatAreNotUtf8AreWindows1252) {
  const std::string exemplo = teste::LeDados("exemplo.sld");
  const struct {
    const char* nome;
    std::string linha;
    std::string obra;
  } casos[] = {
      {"ANSI accents", "obra=Galp\xE3o de estocagem \x96 S\xE3o Jos\xE9", "Galpão de estocagem – São José"},
      {"the C1 range of Windows-1252", "obra=\x80 \x93\x94 \x85 \x99 \x9C",
       "\xE2\x82\xAC \xE2\x80\x9C\xE2\x80\x9D \xE2\x80\xA6 \xE2\x84\xA2 \xC5\x93"},
      {"bytes Windows-1252 leaves undefined", "obra=a\x81z\x8D\x8F\x90\x9D",
       "a\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"UTF-8 stays UTF-8", "obra=Galpão — Ijuí", "Galpão — Ijuí"},
      {"an overlong UTF-8 form is no UTF-8", "obra=\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a UTF-8 sequence cut short", "obra=Galp\xC3", "Galp\xC3\x83"},
      {"escapes still read", "obra=Caf\xE9\\nBloco\\\\C", "Café\nBloco\\C"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(SeparaIdentificacao(exemplo + c.linha + "\r\n").identificacao.obra, c.obra);
  }
  // Line by line: one field in UTF-8 beside one in Windows-1252.
  const ConteudoSld misto = SeparaIdentificacao(exemplo + "obra=Galpão\r\ncliente=Jo\xE3o\r\n");
  EXPECT_EQ(misto.identificacao.obra, "Galpão");
  EXPECT_EQ(misto.identificacao.cliente, "João");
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
