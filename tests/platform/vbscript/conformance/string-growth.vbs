' Text that grows without end stops with "Out of memory" (7), whichever
' operator makes it grow; the script goes on after it.
Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub

Sub DoubleInPlace
    On Error Resume Next
    Dim s, i
    s = "abcdefgh"
    For i = 1 To 40
        s = s & s
        If Err.Number <> 0 Then Exit For
    Next
    Check "s = s & s stopped before 2^40 characters " & (i <= 40)
End Sub

Sub DoubleWithPlus
    On Error Resume Next
    Dim s, i
    s = "abcdefgh"
    For i = 1 To 40
        s = s + s
        If Err.Number <> 0 Then Exit For
    Next
    Check "s = s + s stopped before 2^40 characters " & (i <= 40)
End Sub

DoubleInPlace
DoubleWithPlus
Check "the script goes on"
