' String building: a text built one character at a time with a built-in per
' step, started afresh every 100 characters, so that the cost of a step does
' not grow with the length of the text on either engine.
Const Ops = 1200000
Sub Main()
    Dim i, s, total
    s = ""
    total = 0
    For i = 1 To Ops
        s = s & Chr(65 + i Mod 26)
        If i Mod 100 = 0 Then
            total = total + Len(s)
            s = ""
        End If
    Next
    If total <> Ops Then Err.Raise 5
End Sub
