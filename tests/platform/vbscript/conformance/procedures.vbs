' Procedures, arguments and the engine functions.
Dim a, b, arr(2)

Sub Bump(ByRef x, ByVal y)
    x = x + 1
    y = y + 1
End Sub
Sub Plain(x)
    x = x * 10
End Sub

a = 1 : b = 1
Bump a, b
WScript.Echo "byref/byval " & a & " " & b
Plain a
WScript.Echo "byref default " & a
Plain (a)
WScript.Echo "parenthesised is byval " & a
Call Plain(a)
WScript.Echo "call keeps byref " & a
Plain a + 0
WScript.Echo "expression is byval " & a

arr(1) = 2
Plain arr(1)
WScript.Echo "array element byref " & arr(1)
Plain (arr(1))
WScript.Echo "array element in parentheses " & arr(1)

Function Fib(n)
    If n < 2 Then
        Fib = n
        Exit Function
    End If
    Fib = Fib(n - 1) + Fib(n - 2)
End Function
WScript.Echo "fib " & Fib(15)

Function NoResult()
End Function
WScript.Echo "no result empty " & IsEmpty(NoResult())

Function Twice(v) : Twice = v * 2 : End Function
WScript.Echo "nested calls " & Twice(Twice(Twice(1)))

Sub Early(n)
    WScript.Echo "early start " & n
    If n > 0 Then Exit Sub
    WScript.Echo "early end"
End Sub
Early 1
Early 0

' Implicit variables are local to their procedure
Sub MakeLocal()
    implicitOne = 5
End Sub
MakeLocal
WScript.Echo "implicit local [" & implicitOne & "]"

' Procedures defined after use, recursion through globals
WScript.Echo "later " & Later()
Function Later() : Later = "defined below" : End Function

' Eval, Execute, ExecuteGlobal, GetRef
a = 6
WScript.Echo "eval " & Eval("a * 7")
WScript.Echo "eval compares " & Eval("a = 6")
Execute "a = a + 1"
WScript.Echo "execute " & a
ExecuteGlobal "Function Added(x) : Added = x + 100 : End Function"
WScript.Echo "executeglobal " & Added(1)
Sub LocalEval()
    Dim k : k = 3
    WScript.Echo "eval sees locals " & Eval("k * 2")
    Execute "k = k + 1"
    WScript.Echo "execute sees locals " & k
End Sub
LocalEval
Dim f
Set f = GetRef("Twice")
WScript.Echo "getref " & f(21)

' Wrong argument counts and undefined procedures
On Error Resume Next
Twice 1, 2
WScript.Echo "too many " & Err.Number & " " & Err.Description
Err.Clear
Nowhere 1
WScript.Echo "undefined " & Err.Number
Err.Clear
Set f = GetRef("Nowhere")
WScript.Echo "getref missing " & Err.Number
