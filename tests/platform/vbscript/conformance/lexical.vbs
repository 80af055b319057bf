' Comments, continuations, literals and separators.
Rem a comment line
Dim s ' trailing comment
s = "He said ""hi""" : WScript.Echo s
WScript.Echo "joined " & _
    "over " & _
    "lines"
WScript.Echo &H10, &HFF, &HFFFF, &H7FFF, &HFFFFFFFF, &H10000, TypeName(&HFFFF), TypeName(&HFFFF&)
WScript.Echo 1.5E3, .5, 1E-3, 123456789012, TypeName(123456789012)
WScript.Echo #1/2/2003#, #2003-01-02#, #10:30:00 PM#, TypeName(#1/2/2003#)
WScript.Echo "tab" & vbTab & "end", Len(vbCrLf), Asc(vbLf)
WScript.Echo UCASE("mixed"), uCase("Case"), LEN("insensitive")
If True Then WScript.Echo "one" : WScript.Echo "line"
WScript.Echo "rem in string ' is text"
