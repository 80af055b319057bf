' Array work: arrays of 100 elements, each sized once with ReDim, filled and
' then summed by index. Every step costs the same on any engine.
Const Ops = 600000
Sub Main()
    Dim a, i, j, sum
    sum = 0
    For j = 1 To Ops \ 100
        ReDim a(99)
        For i = 0 To 99
            a(i) = i
        Next
        For i = 0 To 99
            sum = sum + a(i)
        Next
    Next
    If sum <> 4950 * (Ops \ 100) Then Err.Raise 5
End Sub
