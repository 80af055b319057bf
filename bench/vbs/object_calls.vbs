' Member calls: a class written in script and the host's object (Host.Value).
Const Ops = 1200000
Class Counter
    Public Count
    Public Sub Add(n) : Count = Count + n : End Sub
End Class
Sub Main()
    Dim c, i
    Set c = New Counter
    c.Count = 0
    For i = 1 To Ops
        c.Add 1
        Host.Value = Host.Value + 1
    Next
End Sub
