20000,20033
"Je Zeile: Stichwörter beider Sprachen, danach beliebig viele Satzpaare, alles durch Tabulatoren getrennt. Lücken in Sätzen stehen in spitzen Klammern <...>."
""
"[[1]:Stichwörter]<TAB>[[2]:Stichwörter]{<TAB>[[1]:Satz]<TAB>[[2]:Satz]}<ENTER>"
""
#TRUE#
1
1
2
0
1
0
1
1
0
0
0
