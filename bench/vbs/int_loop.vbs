' Integer loop: one addition and one assignment per iteration.
Const Ops = 3000000
Sub Main()
    Dim i, x
    x = 0
    For i = 1 To Ops
        x = x + 1
    Next
End Sub
