' Error handling with On Error Resume Next, the Err object and error numbers.
Sub Check(label, code)
    On Error Resume Next
    Execute code
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
End Sub

Check "invalid call", "x = Mid(""abc"", 0)"
Check "overflow", "x = CInt(40000)"
Check "subscript", "Dim q(1) : q(5) = 1"
Check "division", "x = 1 \ 0"
Check "type mismatch", "x = ""a"" * 2"
Check "object required", "x = 5 : x.Foo = 1"
Check "no such member", "Set e = New Empty1 : e.Nope"
Check "wrong arguments", "x = Len(1, 2)"
Check "undefined variable", "Option Explicit : y = undeclared1"
Check "expected expression", "x = = 1"
Check "syntax", "On Error Foo"
Check "raise custom", "Err.Raise 1000, ""MySource"", ""My text"""
Check "raise known", "Err.Raise 6"
Check "no error", "x = 1"

Class Empty1
End Class

' Resume Next continues with the next statement; Err keeps the last error
On Error Resume Next
Dim r
r = "before"
r = 1 / 0
WScript.Echo "continued with r = " & r & ", Err " & Err.Number & " source " & Err.Source
Err.Clear
WScript.Echo "cleared " & Err.Number & " [" & Err.Description & "]"

' An error in a procedure without a handler ends it and reaches the caller
Sub Inner()
    WScript.Echo "inner start"
    Err.Raise 9
    WScript.Echo "inner never"
End Sub
Inner
WScript.Echo "caller goes on, Err " & Err.Number

' A handler in the callee keeps the error there
Function Safe()
    On Error Resume Next
    Safe = 1 / 0
    Safe = "safe " & Err.Number
End Function
Err.Clear
WScript.Echo Safe() & ", caller Err " & Err.Number

' On Error GoTo 0 turns handling off again and clears Err
Err.Raise 5
On Error GoTo 0
WScript.Echo "after goto 0 " & Err.Number
Err.Number = 11
WScript.Echo "number set " & Err.Number & " " & Err
Err.Clear

' An unhandled error stops the script with its place
Dim last
last = Array(1, 2)(7)
WScript.Echo "not reached"
