' The built-in functions as the engine calls them (counts, optional arguments).
WScript.Echo Left("hello", 2), Right("hello", 3), Mid("hello", 2, 3), Mid("hello", 4)
WScript.Echo InStr("hello", "l"), InStr(4, "hello", "l"), InStrRev("hello", "l"), InStr(1, "HeLLo", "l", 1)
WScript.Echo Replace("a-b-c", "-", "+"), Replace("aaa", "a", "b", 1, 2), UCase("x"), LCase("Y")
WScript.Echo "[" & Trim("  t  ") & "][" & LTrim("  t") & "][" & RTrim("t  ") & "]"
WScript.Echo Join(Split("a,b,c", ","), "|"), UBound(Split("")), Join(Array(1, 2, 3))
WScript.Echo StrComp("a", "B"), StrComp("a", "A", 1), StrReverse("abc"), String(3, "z"), Space(2) & "|"
WScript.Echo Chr(65), Asc("a"), Len(123), Len(Null) & "", IsNull(Len(Null))
WScript.Echo FormatNumber(1234.5, 2), Round(1234.5678, 2), Abs(-3), Sgn(-2), Sqr(16)
