' Statement forms the language accepts beyond the plain grammar, and the
' order in which some statements do their work.
' Lenient forms: a Case with its statement on the same line, a statement and
' End Sub on one line, a procedure declared inside an If block, the same
' procedure declared twice (the last one wins), Stop
Dim pick
For Each pick In Array(1, 2)
    Select Case pick
        Case 1 WScript.Echo "case without colon 1"
        Case 2 WScript.Echo "case without colon 2"
    End Select
Next
Sub SameLine()
    WScript.Echo "statement before End Sub" End Sub
SameLine
If True Then
    Sub InsideIf()
        WScript.Echo "declared inside If"
    End Sub
End If
InsideIf
Sub Twice1() : WScript.Echo "first declaration" : End Sub
Sub Twice1() : WScript.Echo "last declaration wins" : End Sub
Twice1
Stop
WScript.Echo "after Stop"
WScript.Echo "compare " & CStr(2 => 1) & " " & CStr(1 =< 2)

' A parenthesised callee is called; a built-in can be called as a statement
Function AddOne(x) : AddOne = x + 1 : WScript.Echo "AddOne " & x : End Function
Call (AddOne)(4)
Sub BuiltinStatement()
    On Error Resume Next
    Call CInt(1)
    CInt 2
    WScript.Echo "built-in as statement: " & Err.Number
End Sub
BuiltinStatement

' ReDim of a fixed-size array fails before its bounds are evaluated
Dim fixedSize(2), boundsEvaluated
Function Bound()
    boundsEvaluated = True
    Bound = 5
End Function
Sub RedimFixed()
    On Error Resume Next
    boundsEvaluated = False
    ReDim fixedSize(Bound())
    WScript.Echo "redim fixed-size: " & Err.Number & " " & Err.Description & ", bounds evaluated " & CStr(boundsEvaluated)
End Sub
RedimFixed

' Parentheses around the callee only name it, however many; parentheses
' around an argument pass it by value.
Sub Bump(n) : n = n + 1 : WScript.Echo "Bump got " & n : End Sub
Function Twice(n) : Twice = n * 2 : End Function
Dim counter : counter = 1
call (((Bump))) ((counter))
WScript.Echo "after call (((Bump))) ((counter)): " & counter
call ((Bump)) (counter)
WScript.Echo "after call ((Bump)) (counter): " & counter
WScript.Echo "((Twice))(3) = " & ((Twice))(3) & ", (((Twice)) ((4))) = " & (((Twice)) ((4)))
