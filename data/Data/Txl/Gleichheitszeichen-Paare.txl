20000,20033
"Je Zeile eine Vokabel in der Form 'Stichwörter = Stichwörter', etwa aus einem Schulheft abgetippt."
""
"[[1]:Stichwörter] = [[2]:Stichwörter]<ENTER>"
""
#TRUE#
1
0
2
0
1
0
1
1
0
0
0
