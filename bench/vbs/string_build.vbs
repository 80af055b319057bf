' String building: concatenation and a built-in per step.
Const Ops = 20000
Sub Main()
    Dim i, s
    s = ""
    For i = 1 To Ops
        s = s & Chr(65 + i Mod 26)
    Next
    If Len(s) <> Ops Then Err.Raise 5
End Sub
