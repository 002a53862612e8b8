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

# The cladding: one entry per zone and strip, zones with both winds, strips
# with their one coefficient; the purlins' load where the spacing is given.
zonas = {z["zona"]: z for z in d["PressoesVedacao"]}
assert len(d["PressoesVedacao"]) == 22 and len(zonas) == 22, list(zonas)
e = zonas["E"]
assert (e["cpe0"], e["cpe90"], e["superficie"]) == (-0.8, -1.2, "cobertura"), e
assert abs(e["pressaoMax"] + 0.4) < 1e-12 and abs(e["succaoMax"] + 0.6) < 1e-12, e
assert abs(e["cargaTerca"]["succao"] + 0.9) < 1e-12, e
assert "cpe" in zonas["Faixa de oitão"] and "cpe0" not in zonas["Faixa de oitão"]
assert "cargaLongarina" not in zonas["A1"] and zonas["A1"]["superficie"] == "paredes"
assert len(d["Oitoes"]) == 4 and all("cargaPilar" not in o for o in d["Oitoes"]), d["Oitoes"]
# Along the ridge: the gables' Cpe difference over b h + b h1/2, and the
# friction because a/h = 5.
f = d["ForcaLongitudinal"]
assert [x["direcao"] for x in f] == [0, 180], f
area = 12 * 6 + 12 * 1.0580735880211 / 2
assert abs(f[0]["Cf"] - 1.0) < 1e-12 and abs(f[0]["oitoes"] - area) < 1e-9, f[0]
assert abs(f[0]["atrito"] - 0.04 * 24 * 6) < 1e-9, f[0]
assert abs(f[0]["atrito"] - f[0]["atritoCobertura"] - f[0]["atritoParedes"]) < 1e-12, f[0]
assert abs(f[0]["total"] - f[0]["oitoes"] - f[0]["atrito"]) < 1e-12, f[0]
assert d["coeficienteAtrito"] == 0.04 and d["qVedacao"] == 0.5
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
