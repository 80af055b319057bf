' Built-in functions beyond strings and dates: maths, type tests, byte
' strings, Escape and Unescape, the locale, argument checks. Each case
' assigns v and then shows it, or its error.
Dim v
Sub Show(label)
    If Err.Number <> 0 Then
        WScript.Echo label & " -> error " & Err.Number & " " & Err.Description
    ElseIf IsNull(v) Then
        WScript.Echo label & " -> Null"
    Else
        WScript.Echo label & " -> " & CStr(v) & " (" & TypeName(v) & ")"
    End If
    Err.Clear
    v = Empty
End Sub
On Error Resume Next

' Maths
v = Int(2.7) : Show "Int(2.7)"
v = Int(-2.2) : Show "Int(-2.2)"
v = Fix(-2.7) : Show "Fix(-2.7)"
v = Int("3.5") : Show "Int(""3.5"")"
v = Int(CInt(5)) : Show "Int(CInt(5))"
v = Round(2.5) : Show "Round(2.5)"
v = Round(-2.5) : Show "Round(-2.5)"
v = Round(0.125, 2) : Show "Round(0.125, 2)"
v = Round(CCur(2.5)) : Show "Round(CCur(2.5))"
v = Round(CInt(7)) : Show "Round(CInt(7))"
v = Round(2.567, -1) : Show "Round(2.567, -1)"
v = Abs(-32768) : Show "Abs(-32768)"
v = Abs(Null) : Show "Abs(Null)"
v = Sgn(0) : Show "Sgn(0)"
v = Sqr(-1) : Show "Sqr(-1)"
v = Log(0) : Show "Log(0)"
v = Exp(1) : Show "Exp(1)"
v = Atn(1) * 4 : Show "Atn(1) * 4"
v = Sin(0) + Cos(0) + Tan(0) : Show "Sin Cos Tan"
v = Hex(255.5) : Show "Hex(255.5)"
v = Hex(&H7FFFFFFF) : Show "Hex(&H7FFFFFFF)"
v = Oct(-1) : Show "Oct(-1)"
v = Hex(4294967296) : Show "Hex(4294967296)"
Randomize 1
v = Rnd() >= 0 And Rnd() < 1 : Show "Rnd in [0, 1)"
v = Rnd(-1) = Rnd(-1) : Show "Rnd(-1) repeats"

' Type tests
v = TypeName(CByte(1)) & " " & TypeName(CSng(1)) & " " & TypeName(CCur(1)) & " " & TypeName(CDate(1)) : Show "TypeName of conversions"
v = TypeName(Empty) & " " & TypeName(Null) & " " & TypeName("") & " " & TypeName(True) : Show "TypeName of values"
v = VarType(CByte(1)) & " " & VarType(CSng(1)) & " " & VarType(CCur(1)) & " " & VarType(#1/1/2000#) & " " & VarType(True) : Show "VarType"
v = VarType(New RegExp) : Show "VarType of an object"
v = IsEmpty(Null) & " " & IsNull(Empty) & " " & IsObject(New RegExp) & " " & IsArray("a") : Show "Is functions"
v = IsNumeric("12e2") & " " & IsNumeric("1 2") & " " & IsNumeric(" ") : Show "IsNumeric texts"

' Byte strings
v = AscB("A") : Show "AscB(""A"")"
v = LenB("abc") : Show "LenB(""abc"")"
v = LenB(ChrB(65)) : Show "LenB(ChrB(65))"
v = AscB(MidB("abc", 3, 1)) : Show "AscB(MidB(""abc"", 3, 1))"
v = LenB(LeftB("abc", 3)) & " " & LenB(RightB("abc", 2)) : Show "LeftB RightB"
v = InStrB("abc", "b") : Show "InStrB(""abc"", ""b"")"
v = AscW(ChrB(65) & ChrB(0)) : Show "two bytes make a character"

' Escape and Unescape
v = Escape("a b&c/d*+-._@") : Show "Escape"
v = Escape(Chr(233)) : Show "Escape of a Latin letter"
v = Unescape("a%20b%u0041%zz") : Show "Unescape"

' The locale: US English
v = GetLocale() : Show "GetLocale"
v = SetLocale(1033) : Show "SetLocale(1033)"

' Argument checks
v = InStrRev("abc", "c", -2) : Show "InStrRev start -2"
v = InStrRev("abc", "c", 10) : Show "InStrRev start past the end"
v = InStrRev("abc", "c", 1, 2) : Show "InStrRev compare 2"
v = FormatNumber(1, -2) : Show "FormatNumber digits -2"
v = FormatNumber(1.5, -1) : Show "FormatNumber digits -1"
v = FormatPercent("x") : Show "FormatPercent text"
v = FormatCurrency(-1.5, 1, , -1) : Show "FormatCurrency in parentheses"
v = FormatDateTime("x") : Show "FormatDateTime text"
v = FormatDateTime(#1/1/2000#, 5) : Show "FormatDateTime format 5"
v = Mid("abc", 1, -1) : Show "Mid length -1"
v = Space(-1) : Show "Space(-1)"
v = String(-1, "a") : Show "String(-1, ""a"")"
v = Chr(-1) : Show "Chr(-1)"
v = Chr(256) : Show "Chr(256)"
v = Array(1, 2)(2) : Show "Array index out of range"
v = LBound(Array()) : Show "LBound(Array())"
v = CreateObject("No.Such.Class") : Show "CreateObject of an unknown class"
