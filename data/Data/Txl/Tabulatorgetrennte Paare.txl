20000,20033
"Je Zeile eine Vokabel: Stichwörter der ersten Sprache, ein Tabulator, Stichwörter der zweiten Sprache (wie aus einer Tabellenkalkulation gespeichert)."
""
"[[1]:Stichwörter]<TAB>[[2]:Stichwörter]<ENTER>"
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
