' On Error Resume Next resumes with the statement after the one that failed.
' When that statement is the condition or header of a block, the next
' statement is the first one inside the block.
Dim n, i, x
Function Bad() : Bad = CInt("not a number") : End Function

Sub IfCondition()
    On Error Resume Next
    If Bad() Then
        WScript.Echo "if: inside the Then block"
    Else
        WScript.Echo "if: inside the Else block"
    End If
    WScript.Echo "if: after, Err " & Err.Number
End Sub
IfCondition

Sub ElseIfCondition()
    On Error Resume Next
    If False Then
        WScript.Echo "elseif: first block"
    ElseIf Bad() Then
        WScript.Echo "elseif: inside the ElseIf block"
    Else
        WScript.Echo "elseif: inside the Else block"
    End If
    WScript.Echo "elseif: after, Err " & Err.Number
End Sub
ElseIfCondition

Sub SingleLineIf()
    On Error Resume Next
    If Bad() Then WScript.Echo "single-line if: Then part" Else WScript.Echo "single-line if: Else part"
    WScript.Echo "single-line if: after, Err " & Err.Number
End Sub
SingleLineIf

Sub DoWhileCondition()
    On Error Resume Next
    n = 0
    Do While Bad()
        n = n + 1
        If n >= 3 Then Exit Do
    Loop
    WScript.Echo "do while: body ran " & n & " times, Err " & Err.Number
End Sub
DoWhileCondition

Sub ForHeader()
    On Error Resume Next
    For i = 1 To Bad()
        WScript.Echo "for: inside the block"
        Exit For
    Next
    WScript.Echo "for: after, Err " & Err.Number
End Sub
ForHeader

Sub ForEachHeader()
    On Error Resume Next
    For Each x In 5
        WScript.Echo "for each: inside the block"
        Exit For
    Next
    WScript.Echo "for each: after, Err " & Err.Number & " " & Err.Description
End Sub
ForEachHeader

Sub SelectHeader()
    On Error Resume Next
    x = "no Case"
    Select Case Bad()
        Case 1
            x = "the first Case"
        Case Else
            x = "Case Else"
    End Select
    WScript.Echo "select: ran " & x & ", Err " & Err.Number
End Sub
SelectHeader

Sub WithHeader()
    On Error Resume Next
    With Bad()
        WScript.Echo "with: inside the block"
    End With
    WScript.Echo "with: after, Err " & Err.Number
End Sub
WithHeader

' Errors inside the body resume inside the body; the loop goes on
Sub BodyError()
    On Error Resume Next
    Dim s
    For i = 1 To 3
        x = 10 / (i - 2)
        s = s & i & ":" & Err.Number & " "
        Err.Clear
    Next
    WScript.Echo "body: " & s
End Sub
BodyError

' A statement that fails in a called procedure without a handler ends that
' procedure; the caller resumes after the call
Sub NoHandler()
    WScript.Echo "no handler: start"
    x = Bad()
    WScript.Echo "no handler: never"
End Sub
Sub Caller()
    On Error Resume Next
    NoHandler
    WScript.Echo "caller: resumed, Err " & Err.Number
End Sub
Caller

' The assignment that failed leaves its target unchanged
Sub Unchanged()
    On Error Resume Next
    x = "old"
    x = Bad()
    WScript.Echo "unchanged: " & x
End Sub
Unchanged

' On Error GoTo 0 in a procedure leaves the caller's handler alone
Sub TurnsOff()
    On Error GoTo 0
End Sub
Sub KeepsHandler()
    On Error Resume Next
    TurnsOff
    x = Bad()
    WScript.Echo "handler kept: Err " & Err.Number
End Sub
KeepsHandler

' Where Resume Next goes on: after a failing call inside an expression (the
' assignment is skipped), with the next statement on the same line, after a
' failing property; Err keeps the last error until cleared
Function Half(n)
    Half = n / 2
    If n = 0 Then Err.Raise 5
End Function
Sub FailingCall()
    On Error Resume Next
    Dim r : r = Half(0) + 1
    WScript.Echo "expression with a failing call: [" & r & "] " & Err.Number
End Sub
FailingCall
Sub SameLine()
    On Error Resume Next
    Dim r : r = "start" : r = CInt("x") : r = r & " next on the line"
    WScript.Echo "same line: " & r & " " & Err.Number
End Sub
SameLine
Class Prop
    Public Property Get Bad : Bad = CInt("x") : End Property
End Class
Sub FailingProperty()
    On Error Resume Next
    Dim p, r : Set p = New Prop
    r = "before" : r = p.Bad
    WScript.Echo "property error: " & r & " " & Err.Number
End Sub
FailingProperty
Sub LoopGoesOn()
    On Error Resume Next
    Dim i, n
    For i = 1 To 3
        n = n + CInt(Mid("1x3", i, 1))
    Next
    WScript.Echo "loop goes on: " & n & " " & Err.Number
End Sub
LoopGoesOn
Sub InnerHandled()
    On Error Resume Next
    Err.Raise 7
End Sub
Sub CalleeHandles()
    On Error Resume Next
    InnerHandled
    WScript.Echo "callee handled, caller sees " & Err.Number
    Err.Clear
    InnerHandled
    On Error GoTo 0
    WScript.Echo "after goto 0 " & Err.Number
End Sub
CalleeHandles
Sub ErrKeepsLast()
    On Error Resume Next
    Dim a(1)
    a(5) = 1
    WScript.Echo "first " & Err.Number
    a(0) = 1
    WScript.Echo "success keeps Err " & Err.Number
    Err.Raise 6
    Err.Raise 9
    WScript.Echo "last raise wins " & Err.Number
End Sub
ErrKeepsLast

Sub SelectCaseValue()
    On Error Resume Next
    x = "no Case"
    Select Case 2
        Case 1, Bad(), 2
            x = "the Case whose value failed"
        Case Else
            x = "Case Else"
    End Select
    WScript.Echo "select case value: ran " & x & ", Err " & Err.Number
End Sub
SelectCaseValue
