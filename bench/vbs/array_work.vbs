' Array work: fill, then sum with indexing.
Const Ops = 200000
Sub Main()
    Dim a(), i, sum
    ReDim a(Ops - 1)
    For i = 0 To Ops - 1
        a(i) = i
    Next
    sum = 0
    For i = 0 To Ops - 1
        sum = sum + a(i)
    Next
End Sub
