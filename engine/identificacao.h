#pragma once

// Who the memo is for and who signs it: the identification block of the
// calculation report, kept with the project and saved in its file. Texts in
// UTF-8, as the user typed them; none of them enters the calculation.

#include <array>
#include <string>

namespace sopralis {

struct Identificacao {
  std::string obra;
  std::string cliente;
  std::string local;
  std::string responsavel;  // responsável técnico
  std::string registro;     // registro profissional (CREA/CAU)
  std::string art;          // número da Anotação de Responsabilidade Técnica
  std::string data;
  std::string revisao;
  std::string observacoes;  // may hold line breaks

  bool Vazia() const;
  bool operator==(const Identificacao&) const = default;
};

// One field of the identification and how it is shown and kept.
struct CampoIdentificacao {
  std::string Identificacao::*campo;
  // The key of its line in the .sld file, of its member of the JSON object
  // and the name of its box in "Dados do projeto".
  const char* chave;
  // The dialog's label with its access key marked by "&"; the memo writes
  // it without the "&", followed by ": " and the value.
  const char* rotulo;
  // A box of several lines (line breaks kept) instead of a single one.
  bool variasLinhas;
  // What the empty box shows in grey, "" for nothing.
  const char* dica;
  // The box's tooltip: what goes in it and where the memo shows it.
  const char* explicacao;
  // A date, dd/mm/aaaa, typed in a date field.
  bool data;
};

// The fields in the order of the dialog, of the memo, of the .sld file's
// key lines and of the JSON object.
inline constexpr std::array<CampoIdentificacao, 9> CamposIdentificacao{{
    {&Identificacao::obra, "obra", "&Obra", false, "",
     "Nome da obra; vai na identificação do relatório e no cabeçalho de cada página", false},
    {&Identificacao::cliente, "cliente", "&Cliente", false, "", "Cliente ou contratante do cálculo", false},
    {&Identificacao::local, "local", "&Local", false, "",
     "Local da obra (cidade, UF), onde se lê a velocidade básica Vo no mapa das isopletas (NBR 6123, Figura 1)",
     false},
    {&Identificacao::responsavel, "responsavel", "&Responsável técnico", false, "",
     "Engenheiro responsável técnico, que assina o cálculo", false},
    {&Identificacao::registro, "registro", "Re&gistro profissional (CREA/CAU)", false, "",
     "Registro profissional do responsável técnico no CREA ou no CAU", false},
    {&Identificacao::art, "art", "&ART", false, "",
     "Número da Anotação de Responsabilidade Técnica do cálculo", false},
    {&Identificacao::data, "data", "&Data", false, "dd/mm/aaaa (vazia: o dia da impressão)",
     "Data do cálculo, dd/mm/aaaa; vai no rodapé de cada página. Sem data, o rodapé traz o dia da impressão",
     true},
    {&Identificacao::revisao, "revisao", "Re&visão", false, "", "Revisão do cálculo (R0, R1, ...)", false},
    {&Identificacao::observacoes, "observacoes", "Ob&servações", true, "",
     "Observações que o relatório mostra com a identificação; podem ter várias linhas", false},
}};

inline bool Identificacao::Vazia() const {
  for (const CampoIdentificacao& c : CamposIdentificacao)
    if (!(this->*c.campo).empty()) return false;
  return true;
}

}  // namespace sopralis
