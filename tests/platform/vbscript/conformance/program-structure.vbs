' Program structure: comments after colons, default properties, method
' chains, failing Class_Initialize, Private and Public globals, continued
' lines, constants of every literal kind, empty blocks.
Dim x : x = 1 : Rem a comment after a colon
WScript.Echo "rem after colon " & x
Class Greeter
    Public Default Property Get Text : Text = "default text" : End Property
    Public Function Hello(name) : Hello = "hello " & name : End Function
    Public Function Myself() : Set Myself = Me : End Function
End Class
Dim g : Set g = New Greeter
WScript.Echo "default value " & g
Call g.Hello("a")
WScript.Echo "call method " & g.Hello("b")
WScript.Echo "me chain " & g.Myself().Myself().Hello("c")
Function Describe(o) : Describe = TypeName(o) & ":" & o.Hello("d") : End Function
WScript.Echo "object argument " & Describe(g)
Class Failing
    Private Sub Class_Initialize : Err.Raise 1234, "init", "cannot make" : End Sub
End Class
Dim f
On Error Resume Next
Set f = New Failing
WScript.Echo "failing initialize " & Err.Number & " " & Err.Description & " " & TypeName(f)
Err.Clear
For Each x In g
Next
WScript.Echo "for each over an object " & Err.Number
Err.Clear
On Error GoTo 0
Private hidden : hidden = "private global"
Public shown : shown = "public global"
WScript.Echo hidden & " " & shown
Sub Args(a, b, c) : WScript.Echo "args " & a & b & c : End Sub
Args 1, _
     2, _
     3
Dim s : s = "a" _
    & "b"
WScript.Echo "continued " & s
Const A1 = 1, B1 = "two", C1 = #1/1/2000#, D1 = -5, E1 = &HFF
WScript.Echo "consts " & A1 & B1 & C1 & D1 & E1 & " " & TypeName(C1) & TypeName(D1)
Sub UseConst : WScript.Echo "const in a procedure " & B1 : End Sub
UseConst
Function Outer() : Outer = Inner() & "!" : End Function
Function Inner() : Inner = "inner" : End Function
WScript.Echo Outer()
Dim arr2(2, 1)
arr2(2, 1) = "x"
WScript.Echo "2d bounds " & UBound(arr2) & UBound(arr2, 2) & LBound(arr2, 1)
If x = 1 Then
ElseIf x = 2 Then
Else
End If
WScript.Echo "empty blocks"
Do : Exit Do : Loop
While False : Wend
For x = 1 To 0 : Next
Select Case 1 : Case 1 : End Select
WScript.Echo "empty loops"
