' Conversions: banker's rounding, overflow, text to number, Empty and Null.
' Each case assigns v and then shows it, or the error it raised.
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

v = CInt(2.5) : Show "CInt(2.5)"
v = CInt(3.5) : Show "CInt(3.5)"
v = CInt(-2.5) : Show "CInt(-2.5)"
v = CInt(32767.4) : Show "CInt(32767.4)"
v = CInt(32767.5) : Show "CInt(32767.5)"
v = CLng(2147483647.5) : Show "CLng(2147483647.5)"
v = CByte(255.5) : Show "CByte(255.5)"
v = CByte(-1) : Show "CByte(-1)"
v = Round(2.5) : Show "Round(2.5)"
v = Round(3.5) : Show "Round(3.5)"
v = CInt("  12 ") : Show "CInt(""  12 "")"
v = CDbl("1e3") : Show "CDbl(""1e3"")"
v = CLng("&H10") : Show "CLng(""&H10"")"
v = CInt("abc") : Show "CInt(""abc"")"
v = CInt(Empty) : Show "CInt(Empty)"
v = CInt(Null) : Show "CInt(Null)"
v = CStr(Null) : Show "CStr(Null)"
v = CStr(Empty) : Show "CStr(Empty)"
v = CBool("True") : Show "CBool(""True"")"
v = CBool(0) : Show "CBool(0)"
v = CBool("x") : Show "CBool(""x"")"
v = CStr(True) : Show "CStr(True)"
v = CStr(1/3) : Show "CStr(1/3)"
v = CStr(1E+20) : Show "CStr(1E+20)"
v = CStr(0.000001) : Show "CStr(0.000001)"
v = CDate("2001-02-03") : Show "CDate(""2001-02-03"")"
v = Int(-2.5) : Show "Int(-2.5)"
v = Fix(-2.5) : Show "Fix(-2.5)"
v = Hex(255) : Show "Hex(255)"
v = Hex(-1) : Show "Hex(-1)"
v = Oct(8) : Show "Oct(8)"
v = "12" * 2 : Show """12"" * 2"
v = "12" + Empty : Show """12"" + Empty"
v = "x" * 2 : Show """x"" * 2"
v = 1 / 0 : Show "1 / 0"
v = 0 / 0 : Show "0 / 0"
v = 5 Mod 0 : Show "5 Mod 0"
v = VarType(1) : Show "VarType(1)"
v = VarType(70000) : Show "VarType(70000)"
v = VarType(1.5) : Show "VarType(1.5)"
v = VarType("s") : Show "VarType(""s"")"
v = VarType(Empty) : Show "VarType(Empty)"
v = VarType(Null) : Show "VarType(Null)"
v = VarType(Array()) : Show "VarType(Array())"
v = IsNumeric(" 1e3 ") : Show "IsNumeric("" 1e3 "")"
v = IsEmpty(Empty) : Show "IsEmpty(Empty)"

' Booleans convert as -1, also to Byte; Round keeps the Boolean type
v = CByte(True) : Show "CByte(True)"
v = CInt(True) : Show "CInt(True)"
v = Round(True) : Show "Round(True)"
v = CDbl(False) : Show "CDbl(False)"
v = CBool("#TRUE#") : Show "CBool(""#TRUE#"")"
v = CBool("false") : Show "CBool(""false"")"
v = CBool(" 2 ") : Show "CBool("" 2 "")"
v = CBool(0.1) : Show "CBool(0.1)"

' Text to number: blanks, signs, hexadecimal, exponents, thousands separators
v = CDbl("1,000.5") : Show "CDbl(""1,000.5"")"
v = CLng("  -12  ") : Show "CLng(""  -12  "")"
v = CInt("&HFFFF") : Show "CInt(""&HFFFF"")"
v = CDbl(".5") : Show "CDbl("".5"")"
v = CDbl("1e") : Show "CDbl(""1e"")"
v = CInt("") : Show "CInt("""")"
v = IsNumeric("1,000") : Show "IsNumeric(""1,000"")"
v = IsNumeric("&H1F") : Show "IsNumeric(""&H1F"")"
v = IsNumeric("") : Show "IsNumeric("""")"
v = IsNumeric(Empty) : Show "IsNumeric(Empty)"
v = IsNumeric(Null) : Show "IsNumeric(Null)"
v = IsNumeric(True) : Show "IsNumeric(True)"
v = IsNumeric(#1/1/2000#) : Show "IsNumeric(#1/1/2000#)"
v = IsNumeric(New Empty1) : Show "IsNumeric(New Empty1)"
v = IsDate(New Empty1) : Show "IsDate(New Empty1)"
v = IsDate("2003-01-02") : Show "IsDate(""2003-01-02"")"
v = IsDate("1/2/2003") : Show "IsDate(""1/2/2003"")"
v = IsDate("hello") : Show "IsDate(""hello"")"

' Ranges of the conversions
v = CLng(-2147483648.4) : Show "CLng(-2147483648.4)"
v = CInt(-32768.5) : Show "CInt(-32768.5)"
v = CInt(-32768.6) : Show "CInt(-32768.6)"
v = CByte(-0.5) : Show "CByte(-0.5)"
v = CCur(1E+16) : Show "CCur(1E+16)"
v = CSng(3.4E+39) : Show "CSng(3.4E+39)"
v = CDate(36526.5) : Show "CDate(36526.5)"
v = CDbl(#1/1/2000 12:00:00 PM#) : Show "CDbl(#1/1/2000 12:00:00 PM#)"
v = CStr(CSng(0.1)) : Show "CStr(CSng(0.1))"
v = CStr(123456789012345678) : Show "CStr(123456789012345678)"
v = CStr(-0.5) : Show "CStr(-0.5)"

' Null: the conversions raise 94, the others pass it on
v = CLng(Null) : Show "CLng(Null)"
v = CDate(Null) : Show "CDate(Null)"
v = CBool(Null) : Show "CBool(Null)"
v = Int(Null) : Show "Int(Null)"
v = Hex(Null) : Show "Hex(Null)"
v = Chr(Null) : Show "Chr(Null)"
v = Space(Null) : Show "Space(Null)"
v = String(Null, "a") : Show "String(Null, ""a"")"
v = Mid("abc", Null) : Show "Mid(""abc"", Null)"
v = Left("abc", Null) : Show "Left(""abc"", Null)"
v = Mid(Null, 1) : Show "Mid(Null, 1)"

' Objects and arrays do not convert
v = CLng(Array(1)) : Show "CLng(Array(1))"
v = TypeName(Split("a b")) : Show "TypeName(Split(""a b""))"
v = TypeName(Array()) : Show "TypeName(Array())"

Class Empty1
End Class
