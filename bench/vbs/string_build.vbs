' String building: texts of ten characters, one character a step made with a
' built-in and appended, each text started afresh once full. An append copies
' at most ten characters on any engine, so every step costs the same however
' many steps run.
Const Ops = 1200000
Sub Main()
    Dim i, s, total
    s = ""
    total = 0
    For i = 1 To Ops
        s = s & Chr(65 + i Mod 26)
        If i Mod 10 = 0 Then
            total = total + Len(s)
            s = ""
        End If
    Next
    If total <> Ops Then Err.Raise 5
End Sub
