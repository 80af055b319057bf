Option Explicit
Class Counter
  Private n
  Public Property Get Value : Value = n : End Property
  Public Sub Add(ByVal k) : n = n + k : End Sub
End Class
Dim c, i, s
Set c = New Counter
For i = 1 To 3 : c.Add i : Next
s = "x" & Mid("abc", 2) & CStr(c.Value)
If s <> "" Then s = UCase(s) Else s = Empty
Select Case Len(s)
  Case 1, 2 : s = 1
  Case Else : s = Array(1, 2)(0)
End Select
On Error Resume Next
Err.Raise 5
