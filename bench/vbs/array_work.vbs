' Array work: grow an array one element at a time with ReDim Preserve,
' filling it as it grows, then sum it with indexing.
Const Ops = 100000
Sub Main()
    Dim a, i, sum
    ReDim a(0)
    For i = 0 To Ops - 1
        ReDim Preserve a(i)
        a(i) = i
    Next
    sum = 0
    For i = 0 To Ops - 1
        sum = sum + a(i)
    Next
    If sum <> (Ops - 1) * Ops / 2 Then Err.Raise 5
End Sub
