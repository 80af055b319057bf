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
""
"Lantern"
""
"Lantern"
"LanternLit.Value = 0"
""
"' Lights the keeper's lantern in the colour the action names.
Sub LightLantern(colour)
    LanternLit.Value = 1
    Message ~The lantern glows ~ & colour & ~.~
End Sub"
1
"LanternLit"
0
#FALSE#
#FALSE#
""
""
"LightLantern"
""
""
0
0
""
#FALSE#
