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

' ByRef through loops, swaps, object fields and arrays
Sub Swap(x, y)
    Dim t : t = x : x = y : y = t
End Sub
Dim p, q
p = "left" : q = "right"
Swap p, q
WScript.Echo "swapped " & p & " " & q
Dim i, total
For i = 1 To 3
    Plain i
Next
WScript.Echo "loop counter byref " & i
Class Holder
    Public Field
End Class
Dim h
Set h = New Holder
h.Field = 4
Plain h.Field
WScript.Echo "object field " & h.Field
Dim list(1)
list(0) = 1 : list(1) = 2
Sub Grow(arr)
    arr(0) = arr(0) + 100
End Sub
Grow list
WScript.Echo "array byref " & list(0)
Sub Replace1(ByVal arr)
    arr(0) = "changed"
End Sub
Replace1 list
WScript.Echo "array byval " & list(0)
Function MakeHolder(v)
    Set MakeHolder = New Holder
    MakeHolder.Field = v
End Function
WScript.Echo "returned object " & MakeHolder("made").Field
Function Pair()
    Pair = Array("a", "b")
End Function
Dim pr : pr = Pair()
WScript.Echo "returned array " & pr(1) & " " & UBound(pr)
Function Partial(n)
    Partial = "set"
    If n > 0 Then Exit Function
    Partial = "unset"
End Function
WScript.Echo "exit function keeps " & Partial(1) & " " & Partial(0)
Function Depth(n)
    If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
WScript.Echo "recursion " & Depth(500)

' ByRef of a field inside its class, of a global, of the same variable twice
Class Tally
    Public Total
    Private count_
    Public Sub Run()
        Total = 1 : count_ = 2
        Plain Total
        Plain count_
        Plain Me.Total
        WScript.Echo "fields byref " & Total & " " & count_
    End Sub
End Class
Dim tally : Set tally = New Tally
tally.Run
Dim g : g = 3
Sub TouchGlobal()
    Plain g
End Sub
TouchGlobal
WScript.Echo "global byref " & g
Sub AddBoth(x, y)
    x = x + 1
    y = y + 10
End Sub
g = 0
AddBoth g, g
WScript.Echo "same variable twice " & g
Function Inc(x) : x = x + 1 : Inc = x : End Function
g = 1
WScript.Echo "byref inside an expression " & (Inc(g) + g) & " " & g
Dim idx : idx = 0
Function NextIndex() : NextIndex = idx : idx = idx + 1 : End Function
list(0) = 5 : list(1) = 6
Plain list(NextIndex())
WScript.Echo "index evaluated once " & list(0) & " " & list(1) & " " & idx

' Wrong argument counts and undefined procedures
On Error Resume Next
Twice 1, 2
WScript.Echo "too many " & Err.Number & " " & Err.Description
Err.Clear
Nowhere 1
WScript.Echo "undefined " & Err.Number
