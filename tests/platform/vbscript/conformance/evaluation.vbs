' Eval, Execute, ExecuteGlobal and GetRef: code built at run time sees the
' scope it runs in; compile errors in it are run-time errors On Error traps.
Dim a, f
a = 6
WScript.Echo "eval " & Eval("a * 7")
WScript.Echo "eval compares " & CStr(Eval("a = 6"))
Execute "a = a + 1"
WScript.Echo "execute " & a
Execute "a = 1 : a = a + 1" & vbCrLf & "a = a * 10"
WScript.Echo "execute lines " & a
ExecuteGlobal "Function Added(x) : Added = x + 100 : End Function"
WScript.Echo "executeglobal " & Added(1)

Function Twice(v) : Twice = v * 2 : End Function
Sub LocalEval()
    Dim k : k = 3
    WScript.Echo "eval sees locals " & Eval("k * 2")
    Execute "k = k + 1"
    WScript.Echo "execute sees locals " & k
    ExecuteGlobal "Dim madeGlobal : madeGlobal = ""global"""
End Sub
LocalEval
WScript.Echo "executeglobal declares " & madeGlobal
Set f = GetRef("Twice")
WScript.Echo "getref " & f(21)

' Eval inside a method sees the object's fields and Me
Class Scoped
    Private secret
    Public Shown
    Private Sub Class_Initialize : secret = 5 : Shown = "field" : End Sub
    Public Function Peek()
        Peek = Eval("secret * 2") & " " & Eval("Shown") & " " & Eval("Me.Shown")
    End Function
    Public Sub Bump()
        Execute "secret = secret + 1"
    End Sub
    Public Property Get Value : Value = secret : End Property
End Class
Dim s : Set s = New Scoped
WScript.Echo "eval in a method " & s.Peek()
s.Bump
WScript.Echo "execute in a method " & s.Value

' Errors: compile errors in the text, run-time errors, unknown names
Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub
On Error Resume Next
Execute "x = = 1" : Check "expected expression"
Execute "On Error Foo" : Check "syntax"
Execute "If True Then" : Check "unfinished If"
a = Eval("1 +") : Check "eval expected expression"
a = Eval("1 / 0") : Check "eval division by zero"
Execute "Err.Raise 1000, ""MySource"", ""My text""" : Check "raise inside execute"
Set f = GetRef("Nowhere") : Check "getref missing"
a = Eval("Nowhere2(1)") : Check "eval unknown function"
On Error GoTo 0
WScript.Echo "eval boolean " & TypeName(Eval("1 = 1")) & " " & TypeName(Eval("""1"" & 2"))
