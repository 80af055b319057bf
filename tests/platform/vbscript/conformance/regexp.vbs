' The RegExp class: Pattern, IgnoreCase, Global, Multiline, Test, Replace,
' Execute, the Matches collection, Match and SubMatches, and the dialect
' (classes, quantifiers, anchors, groups, alternation, escapes).
Dim re, m, ms, s, i
Set re = New RegExp
WScript.Echo "type " & TypeName(re) & ", defaults [" & re.Pattern & "] " & CStr(re.IgnoreCase) & " " & CStr(re.Global) & " " & CStr(re.Multiline)

re.Pattern = "b+"
WScript.Echo "test " & CStr(re.Test("abbbc")) & " " & CStr(re.Test("ac"))
re.Pattern = "B"
WScript.Echo "case " & CStr(re.Test("abc"))
re.IgnoreCase = True
WScript.Echo "ignore case " & CStr(re.Test("abc"))
re.IgnoreCase = False

' Replace: first match only, then all with Global; $n group references, $&
re.Pattern = "o"
WScript.Echo "replace first " & re.Replace("foo boo", "0")
re.Global = True
WScript.Echo "replace all " & re.Replace("foo boo", "0")
re.Pattern = "(\w+)@(\w+)"
WScript.Echo "groups " & re.Replace("ann@home bob@work", "$2:$1")
re.Pattern = "\d+"
WScript.Echo "whole match " & re.Replace("a1b22", "<$&>")
WScript.Echo "dollar " & re.Replace("a1", "$$")

' Execute: the Matches collection with FirstIndex, Length, Value
re.Pattern = "\d+"
Set ms = re.Execute("x12 y345 z6")
WScript.Echo "matches " & ms.Count & " " & TypeName(ms)
s = ""
For Each m In ms
    s = s & m.Value & "@" & m.FirstIndex & "/" & m.Length & " "
Next
WScript.Echo "each " & s
WScript.Echo "item " & ms.Item(1).Value & " " & ms(2) & " " & TypeName(ms(0))
re.Global = False
WScript.Echo "not global " & re.Execute("x12 y345").Count
Set ms = re.Execute("none")
WScript.Echo "no match " & ms.Count

' SubMatches
re.Pattern = "(\d+)-(\d+)?-(x)?"
re.Global = True
Set ms = re.Execute("10-20-x 30--")
WScript.Echo "submatches " & ms(0).SubMatches.Count & " " & ms(0).SubMatches(0) & " " & ms(0).SubMatches(1) & " " & ms(0).SubMatches(2)
WScript.Echo "empty submatch [" & ms(1).SubMatches(1) & "] " & TypeName(ms(1).SubMatches(1))

' Multiline: ^ and $ at line breaks
re.Pattern = "^\w+$"
re.Multiline = False
WScript.Echo "single line " & re.Execute("ab" & vbLf & "cd").Count
re.Multiline = True
WScript.Echo "multiline " & re.Execute("ab" & vbLf & "cd").Count
re.Multiline = False

' The dialect
Sub T(pattern, text)
    re.Pattern = pattern
    re.Global = True
    Dim found, one
    Set found = re.Execute(text)
    one = ""
    For Each m In found
        one = one & "[" & m.Value & "]"
    Next
    WScript.Echo pattern & " in " & text & " -> " & found.Count & " " & one
End Sub
T "a.c", "abc a-c ac"
T "colou?r", "color colour colouur"
T "a{2,3}", "a aa aaaa"
T "\bcat\b", "cat concat cat."
T "[^a-c]+", "abcdefabc"
T "x|yz", "xyz yz"
T "(ab)+", "ababab ab"
T "a.*?b", "aXbYb"
T "\s", "a b" & vbTab & "c"
T "\.", "a.b.c"
T "[\d.]+", "v1.25x"
T "^a", "aa"
T "a$", "aa"
T "(?:a|b)c", "ac bc cc"
T "a(?=b)", "ab ac"
T "\x41\u0042", "ABC"
T "[A-Z]\w*", "Hello World"
T "\S+", " one  two "

' A bad pattern raises an error when the pattern is used
On Error Resume Next
re.Pattern = "(a"
WScript.Echo "bad pattern set " & Err.Number
re.Test "a"
WScript.Echo "bad pattern used " & Err.Number & " " & Err.Description
