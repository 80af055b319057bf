' Control flow: For bounds evaluated once, the counter after the loop,
' negative and fractional steps, For Each over arrays and collections,
' nested Exit, Do and While forms, Select Case matching, If chains.
Dim i, j, s, n, limit, x

' The bounds and step of a For are evaluated once, before the first pass
limit = 3 : s = ""
For i = 1 To limit
    limit = 10
    s = s & i
Next
WScript.Echo "bounds once " & s & " counter " & i
s = ""
For i = 1 To 10 Step 4 : s = s & i & " " : Next
WScript.Echo "step 4 " & s & "counter " & i
s = ""
For i = 5 To 1 Step -2 : s = s & i & " " : Next
WScript.Echo "step -2 " & s & "counter " & i
s = ""
For i = 1 To 2 Step 0.5 : s = s & i & " " : Next
WScript.Echo "step 0.5 " & s & "counter " & i
s = ""
For i = 1 To 3
    s = s & i
    i = i + 1
Next
WScript.Echo "counter changed in the body " & s & " counter " & i

' For Each over an array works on a copy, over Split, over a string fails
s = ""
For Each x In Split("a,b,c", ",") : s = s & x : Next
WScript.Echo "for each split " & s
n = 0 : For Each x In Array() : n = n + 1 : Next
WScript.Echo "for each empty array passes " & n

' Exit leaves only the innermost loop; Exit Do inside For
s = ""
For i = 1 To 3
    n = 0
    Do
        n = n + 1
        If n = 2 Then Exit Do
    Loop
    s = s & i & ":" & n & " "
    If i = 2 Then Exit For
Next
WScript.Echo "nested exits " & s

' Do with the condition at the top runs zero times, at the bottom at least once
n = 0 : Do While False : n = n + 1 : Loop
WScript.Echo "do while false " & n
n = 0 : Do : n = n + 1 : Loop While False
WScript.Echo "loop while false " & n
n = 0 : Do Until n = 3 : n = n + 1 : Loop
WScript.Echo "do until " & n
n = 0 : Do : n = n + 1 : Loop Until n >= 3
WScript.Echo "loop until " & n
n = 0
While n < 3
    n = n + 1
    While False : Wend
Wend
WScript.Echo "nested while " & n

' Conditions: Null is False, numbers and text convert, no short-circuit
Function Touch(v) : s = s & "t" : Touch = v : End Function
Sub Condition(label, c)
    Dim result
    result = "error"
    On Error Resume Next
    If c Then result = "true" Else result = "false"
    WScript.Echo "condition " & label & " is " & result & ", Err " & Err.Number
End Sub
Condition "Null", Null
Condition "Empty", Empty
Condition "text True", "True"
Condition "text 0", "0"
Condition "0.1", 0.1
Condition "text abc", "abc"
s = ""
If False And Touch(True) Then WScript.Echo "never"
WScript.Echo "no short-circuit " & s
If 1 Then If 0 Then WScript.Echo "inner" Else WScript.Echo "nested else belongs to the inner If"

' Select Case: the first matching Case wins, lists, text comparisons, Empty
For Each x In Array(2, "b", Empty, 2.0, True)
    Select Case x
        Case 1, 2
            s = "one or two"
        Case "b", "c"
            s = "b or c"
        Case -1
            s = "minus one"
        Case ""
            s = "empty text"
        Case Else
            s = "else"
    End Select
    WScript.Echo "select " & TypeName(x) & " " & s
Next
Select Case 5
End Select
WScript.Echo "empty select"
n = 0 : s = ""
Select Case Touch(3)
    Case 1 : n = 1
    Case 2 : n = 2
    Case 3 : n = 3
End Select
WScript.Echo "select evaluates once " & n & " " & s

' The element variable after the loop: Empty when the loop ran to its end,
' the element it stopped at after Exit For.
For Each x In Array(1, "b", 3.5) : Next
WScript.Echo "for each ran out: " & TypeName(x)
For Each x In Array(1, "b", 3.5)
    If x = "b" Then Exit For
Next
WScript.Echo "for each left: " & TypeName(x) & " " & x
