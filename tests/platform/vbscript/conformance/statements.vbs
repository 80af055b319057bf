' Every statement form.
Option Explicit
Dim i, j, s, n

' If: block, ElseIf, single line with Else, nested
For i = 1 To 4
    If i = 1 Then
        s = "one"
    ElseIf i = 2 Then
        s = "two"
    Else
        s = "many"
    End If
    If i Mod 2 = 0 Then WScript.Echo i & " even " & s Else WScript.Echo i & " odd " & s
Next
If True Then s = "a" : s = s & "b"
WScript.Echo s
If False Then s = "x" : s = "y"
WScript.Echo s

' For with Step, negative step, counter changed in the body, Exit For
s = ""
For i = 10 To 1 Step -3 : s = s & i & " " : Next
WScript.Echo s
s = ""
For i = 0 To 1 Step 0.25 : s = s & i & " " : Next
WScript.Echo s
s = ""
For i = 1 To 10
    If i = 4 Then Exit For
    s = s & i
Next
WScript.Echo s & " after " & i
For i = 1 To 0 : WScript.Echo "never" : Next
WScript.Echo "empty loop leaves " & i

' Do forms
n = 0 : Do While n < 3 : n = n + 1 : Loop : WScript.Echo "while " & n
n = 0 : Do Until n >= 3 : n = n + 1 : Loop : WScript.Echo "until " & n
n = 10 : Do : n = n + 1 : Loop While n < 3 : WScript.Echo "loop while " & n
n = 10 : Do : n = n + 1 : Loop Until True : WScript.Echo "loop until " & n
n = 0
Do
    n = n + 1
    If n = 5 Then Exit Do
Loop
WScript.Echo "exit do " & n
n = 0 : While n < 4 : n = n + 2 : Wend : WScript.Echo "wend " & n

' Nested loops exit only the inner one
s = ""
For i = 1 To 3
    For j = 1 To 3
        If j = 2 Then Exit For
        s = s & i & j & " "
    Next
Next
WScript.Echo s

' Select Case with lists, strings and Else
For Each n In Array(1, 4, 7, "x", Null)
    Select Case n
        Case 1, 2, 3
            s = "small"
        Case 4, 5 : s = "medium"
        Case "x"
            s = "letter"
        Case Else
            s = "else"
    End Select
    WScript.Echo "select " & s
Next

' Const, With, Call
Const Greeting = "hi", Answer = 42, Negative = -1
WScript.Echo Greeting & " " & Answer & " " & Negative
Dim d
Set d = New Box
With d
    .Width = 3
    .Height = 4
    WScript.Echo "area " & .Area
    With .Self
        WScript.Echo "nested " & .Width
    End With
End With
Call Report("called")
Report "bare"
Report("parens")

Sub Report(text)
    WScript.Echo "report " & text
End Sub

Class Box
    Public Width
    Public Height
    Public Property Get Area : Area = Width * Height : End Property
    Public Property Get Self : Set Self = Me : End Property
End Class
