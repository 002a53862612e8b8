# Reads the JSON of json_exemplo from standard input with Python's own parser
# and checks a few values.
import json
import sys

d = json.load(sys.stdin)
assert d["arquivo"] == '/tmp/projeto "galpão".sld', d["arquivo"]
assert d["b"] == 12 and d["a"] == 30, (d["b"], d["a"])
assert d["h1"] == 1.0580735880211, d["h1"]
assert d["Categoria"] == "III" and d["Grupo"] == "2" and d["ModoEntradaTelhado"] == "angulo"
assert d["OpcaoS1"] == 1 and isinstance(d["OpcaoS1"], int)
assert d["CoefComb"][2][2] == -0.7
assert d["EsforcoPortico"][1][1] == -1.25e-3
assert d["mensagens"] == [
    "Verifique seus dados (a>=b)\r        a-> maior dimensão",
    "controle \x01 e barra \\",
    "byte inválido \ufffd",
], d["mensagens"]
# The sources, by field name, each one text of the standard's item or table.
fontes = d["Fontes"]
assert isinstance(fontes, dict), fontes
for campo in ("S1", "S2", "S3", "Cpi1", "Cpi2"):
    assert fontes[campo].startswith(("NBR 6123, ", "Regra ")), (campo, fontes.get(campo))
assert fontes["S3"] == "NBR 6123, 5.4 e Tabela 3: grupo 2", fontes["S3"]
assert "Tabela 4, coluna A1 e B1" in fontes["CpeA1_0"], fontes["CpeA1_0"]
assert "Tabela 5, E e G" in fontes["CpeE_0"], fontes["CpeE_0"]
assert all(campo in d for campo in fontes), [c for c in fontes if c not in d]
print("ok", len(d), "chaves")
