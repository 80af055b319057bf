' Error handling with On Error Resume Next, the Err object and error numbers.
' Each case runs in a procedure of its own that resumes, then shows Err.
Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub

Sub InvalidCall : On Error Resume Next : x = Mid("abc", 0) : Check "invalid call" : End Sub
Sub Overflow : On Error Resume Next : x = CInt(40000) : Check "overflow" : End Sub
Sub Subscript : On Error Resume Next : Dim q(1) : q(5) = 1 : Check "subscript" : End Sub
Sub Division : On Error Resume Next : x = 1 \ 0 : Check "division" : End Sub
Sub Mismatch : On Error Resume Next : x = "a" * 2 : Check "type mismatch" : End Sub
Sub ObjectRequired : On Error Resume Next : x = 5 : x.Foo = 1 : Check "object required" : End Sub
Sub NoMember : On Error Resume Next : Set e = New Empty1 : e.Nope : Check "no such member" : End Sub
Sub WrongArguments : On Error Resume Next : x = Len(1, 2) : Check "wrong arguments" : End Sub
Sub RaiseCustom : On Error Resume Next : Err.Raise 1000, "MySource", "My text" : Check "raise custom" : End Sub
Sub RaiseKnown : On Error Resume Next : Err.Raise 6 : Check "raise known" : End Sub
Sub NoError : On Error Resume Next : x = 1 : Check "no error" : End Sub
InvalidCall
Overflow
Subscript
Division
Mismatch
ObjectRequired
NoMember
WrongArguments
RaiseCustom
RaiseKnown
NoError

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

' Err.Number can be set; Err's default member is Number
Sub SetNumber()
    On Error Resume Next
    Err.Number = 11
    WScript.Echo "number set " & Err.Number & " " & Err
    Err.Clear
End Sub
SetNumber

' An unhandled error stops the script with its place
Dim last
last = Array(1, 2)(7)
WScript.Echo "not reached"
