5
0
0
0
0
0
0
0
#FALSE#
#FALSE#
"first"
"Seed plug-in"
"second"
"SeedPlugin"
"x = 1"
""
"Sub SeedAction(a)
End Sub"
1
"Counter"
1
"Label"
#TRUE#
#FALSE#
"third"
"fourth"
"SeedAction"
"fifth"
"SeedFrameAction"
1
"Text","~a~","1","2"
1
"extra"
""
#TRUE#
