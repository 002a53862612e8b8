 12.00
 30.00
  6.00
 10.00
  5.00
    4.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
    0.00    0.00
 35.00
1
  0.00
  0.00
  0.00
3
2
1
0
obra=Galpão de estocagem — Bloco C
cliente=Cooperativa Agrícola São José
local=Ijuí/RS
responsavel=Eng.ª Conceição Araújo
registro=CREA-RS 123456/D
art=RS20260012345
data=22/12/2026
revisao=R1
observacoes=Telhas e terças conforme planta 2.\nPórticos a cada 5 m.
