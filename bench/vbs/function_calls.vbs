' Function calls with two arguments passed by value and by reference.
Const Ops = 1800000
Function Add(ByVal a, b)
    Add = a + b
End Function
Sub Main()
    Dim i, total
    total = 0
    For i = 1 To Ops
        total = Add(total, 1)
    Next
End Sub
