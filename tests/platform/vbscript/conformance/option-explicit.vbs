' Option Explicit: reading or writing a variable that was never declared is
' run-time error 500, which On Error can trap.
Option Explicit
Dim declared
On Error Resume Next
declared = undeclared1
WScript.Echo "read undeclared: " & Err.Number & " " & Err.Description
Err.Clear
undeclared2 = 5
WScript.Echo "assign undeclared: " & Err.Number & " " & Err.Description
Err.Clear
Sub UsesLocal()
    Dim inside
    inside = 1
    WScript.Echo "declared local: " & inside
End Sub
UsesLocal
Const Fixed = 3
WScript.Echo "constant: " & Fixed
On Error GoTo 0
WScript.Echo "before the stop"
WScript.Echo "undeclared stops: " & notDeclared
