' Conversions: banker's rounding, overflow, text to number, Empty and Null.
Sub Try(label, code)
    On Error Resume Next
    Dim v
    v = Eval(code)
    If Err.Number <> 0 Then
        WScript.Echo label & " -> error " & Err.Number & " " & Err.Description
    ElseIf IsNull(v) Then
        WScript.Echo label & " -> Null"
    Else
        WScript.Echo label & " -> " & CStr(v) & " (" & TypeName(v) & ")"
    End If
End Sub

Try "CInt(2.5)", "CInt(2.5)"
Try "CInt(3.5)", "CInt(3.5)"
Try "CInt(-2.5)", "CInt(-2.5)"
Try "CInt(32767.4)", "CInt(32767.4)"
Try "CInt(32767.5)", "CInt(32767.5)"
Try "CLng(2147483647.5)", "CLng(2147483647.5)"
Try "CByte(255.5)", "CByte(255.5)"
Try "CByte(-1)", "CByte(-1)"
Try "Round(2.5)", "Round(2.5)"
Try "Round(3.5)", "Round(3.5)"
Try "CInt(""  12 "")", "CInt(""  12 "")"
Try "CDbl(""1e3"")", "CDbl(""1e3"")"
Try "CLng(""&H10"")", "CLng(""&H10"")"
Try "CInt(""abc"")", "CInt(""abc"")"
Try "CInt(Empty)", "CInt(Empty)"
Try "CInt(Null)", "CInt(Null)"
Try "CStr(Null)", "CStr(Null)"
Try "CStr(Empty)", "CStr(Empty)"
Try "CBool(""True"")", "CBool(""True"")"
Try "CBool(0)", "CBool(0)"
Try "CBool(""x"")", "CBool(""x"")"
Try "CStr(True)", "CStr(True)"
Try "CStr(1/3)", "CStr(1/3)"
Try "CStr(1E+20)", "CStr(1E+20)"
Try "CStr(0.000001)", "CStr(0.000001)"
Try "CDate(""2001-02-03"")", "CDate(""2001-02-03"")"
Try "Int(-2.5)", "Int(-2.5)"
Try "Fix(-2.5)", "Fix(-2.5)"
Try "Hex(255)", "Hex(255)"
Try "Hex(-1)", "Hex(-1)"
Try "Oct(8)", "Oct(8)"
Try """12"" * 2", """12"" * 2"
Try """12"" + Empty", """12"" + Empty"
Try """x"" * 2", """x"" * 2"
Try "1 / 0", "1 / 0"
Try "0 / 0", "0 / 0"
Try "5 Mod 0", "5 Mod 0"
Try "VarType(1)", "VarType(1)"
Try "VarType(70000)", "VarType(70000)"
Try "VarType(1.5)", "VarType(1.5)"
Try "VarType(""s"")", "VarType(""s"")"
Try "VarType(Empty)", "VarType(Empty)"
Try "VarType(Null)", "VarType(Null)"
Try "VarType(Array())", "VarType(Array())"
Try "TypeName(Nothing)", "TypeName(Nothing)"
Try "IsNumeric("" 1e3 "")", "IsNumeric("" 1e3 "")"
Try "IsEmpty(Empty)", "IsEmpty(Empty)"
