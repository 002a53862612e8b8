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
print("ok", len(d), "chaves")
