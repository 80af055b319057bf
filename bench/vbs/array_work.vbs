' Array work: arrays of 100 elements grown one element at a time with
' ReDim Preserve and filled as they grow, then summed by index. The arrays
' stay short, so that the cost of a step does not grow with them on either
' engine.
Const Ops = 600000
Sub Main()
    Dim a, i, j, sum
    sum = 0
    For j = 1 To Ops \ 100
        ReDim a(0)
        For i = 0 To 99
            ReDim Preserve a(i)
            a(i) = i
        Next
        For i = 0 To 99
            sum = sum + a(i)
        Next
    Next
    If sum <> 4950 * (Ops \ 100) Then Err.Raise 5
End Sub
