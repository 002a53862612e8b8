#pragma once

// A project as one JSON object, for the batch tool: every field of Projeto
// under its own name, the name of the project file and the messages shown
// while it was computed. Numbers are written with a point, in the shortest
// text that reads back as the same double, whatever the locale.

#include <string>
#include <vector>

#include "engine/projeto.h"

namespace sopralis {

// CpiCaso is an array in the order of Caso; CpiDirecoes the rule-9 values of
// 0°, 90°, 180° and 270° (null when rule 9 cannot be formed) and
// VerificacaoCpi the findings of the check of the chosen rule, whatever rule
// is checked. CoefComb and EsforcoPortico are arrays [case][member] in the orders of
// Caso and Elemento. Classe, MaiorDimensao, bS2, pS2, FrS2, S2, Vk and q are
// those of the wind across (90° and 270°), the building's class; the
// ...Vento0 fields those of the wind along the ridge (0° and 180°), which
// the first two cases of EsforcoPortico are computed with. Categoria,
// Classe, ClasseVento0 and Grupo are strings; OpcaoS1 and
// OpcaoCpi integers; ModoEntradaTelhado "angulo" or "altura". A value that is
// not finite (no JSON number can hold it) is written as null. Text is passed
// through as UTF-8; an invalid UTF-8 sequence becomes U+FFFD. The object ends
// with "}" and no line end.
std::string ProjetoParaJson(const Projeto& projeto, const std::string& arquivo,
                            const std::vector<std::string>& mensagens);

// The identification of the memo as a JSON object with the keys of the
// project file (obra, cliente, local, responsavel, registro, art, data,
// revisao, observacoes), every one present, empty when not filled. In the
// project's object it is "Identificacao".
std::string IdentificacaoParaJson(const Identificacao& identificacao);

// The "Fontes" member: for each coefficient and factor, by field name, the
// item or table of NBR 6123 it was read from (engine/fontes.h).
std::string FontesParaJson(const Projeto& p);

// `texto` as a JSON string, quotes included.
std::string TextoJson(const std::string& texto);

// `x` as a JSON number (shortest round-trip form), or null when not finite.
std::string NumeroJson(double x);

}  // namespace sopralis
