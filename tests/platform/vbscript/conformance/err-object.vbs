' The Err object: Raise with and without source and description, the texts
' of known and unknown numbers, the source of run-time errors, number ranges,
' Clear, and what a new handler or a procedure exit does to Err.
Sub Show(label)
    WScript.Echo label & ": " & Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
    Err.Clear
End Sub
On Error Resume Next

Err.Raise 1000, "MySource", "My text" : Show "all given"
Err.Raise 1000 : Show "number only, unknown"
Err.Raise 5 : Show "number only, known"
Err.Raise 13, "Mine" : Show "source given"
Err.Raise 11, , "own text" : Show "description given"
Err.Raise vbObjectError + 1, "App", "object error" : Show "vbObjectError + 1"
Err.Raise 65535 : Show "65535"
Err.Raise 32767 : Show "32767"
x = CInt("x") : Show "run-time error"
x = Split(1, 2, 3, 4, 5) : Show "wrong argument count to a built-in"

' Raise keeps the Source and Description already set when it is not given them
Err.Source = "kept source"
Err.Description = "kept text"
Err.Raise 1001
Show "raise keeps fields"
Err.Description = "only text"
Err.Raise 1002
Show "raise keeps description"

' Numbers out of range and 32-bit codes
Err.Raise 0 : Show "raise 0"
Err.Raise -1 : Show "raise -1"
Err.Raise 65536 : Show "raise 65536"
Err.Raise &H800A0009 : Show "raise &H800A0009"
Err.Raise "abc" : Show "raise text"

' Fields can be set directly; Clear empties them
Err.Number = 9
Err.Description = "set text"
Err.Source = "set source"
WScript.Echo "set fields: " & Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
Err.Clear
WScript.Echo "cleared: " & Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
WScript.Echo "help: [" & Err.HelpFile & "] " & Err.HelpContext

' A new On Error Resume Next clears Err; leaving a procedure keeps it
x = CInt("x")
On Error Resume Next
WScript.Echo "after a new handler: " & Err.Number
Sub Leaves()
    On Error Resume Next
    x = CInt("x")
End Sub
Leaves
WScript.Echo "after a procedure that failed: " & Err.Number
Err.Clear

' An unhandled raise stops the script and reports the raised text
On Error GoTo 0
Err.Raise 1234, "Src", "the last error"
WScript.Echo "not reached"
