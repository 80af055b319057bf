' Arithmetic on the numeric subtypes: result types, promotion on overflow,
' Currency and Single precision, number formatting, comparisons of mixed
' values. Each case assigns v and then shows it, or the error it raised.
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
v = 5.5 Mod 2 : Show "5.5 Mod 2"
v = CCur(0.1) * 3 : Show "CCur(0.1) * 3"
v = CSng(1) / 3 : Show "CSng(1) / 3"
v = CStr(CSng(1) / CSng(3)) : Show "CStr single third"
v = CStr(1E15) : Show "CStr(1E15)"
v = CStr(1E16) : Show "CStr(1E16)"
v = CStr(123456789012345) : Show "CStr(123456789012345)"
v = 1.0 & "" : Show "1.0 & empty"
v = "10" + 5 : Show """10"" + 5"
v = "10" - "4" : Show """10"" - ""4"""
v = CByte(200) * 2 : Show "CByte(200) * 2"
v = CByte(5) - CByte(10) : Show "CByte(5) - CByte(10)"
v = CInt(100) * CInt(400) : Show "CInt(100) * CInt(400)"
v = CLng(2147483647) + CLng(1) : Show "CLng max + 1"
v = CInt(-32768) \ -1 : Show "CInt(-32768) \ -1"
v = 2 ^ 0.5 : Show "2 ^ 0.5"
v = (-8) ^ (1/3) : Show "(-8) ^ (1/3)"
v = CDbl("1.5e+3") : Show "CDbl(""1.5e+3"")"
v = #1/1/2000# + "1" : Show "date + text"
v = CCur(1) / 3 : Show "CCur(1) / 3"
v = CCur("1.23456") : Show "CCur text"
v = 1 + Empty * 2 : Show "1 + Empty * 2"
v = "abc" * 1 : Show "abc * 1"
v = Len(CStr(1/3)) : Show "Len CStr third"
v = CStr(-1E-5) : Show "CStr(-1E-5)"
v = CStr(100000000000000000000) : Show "CStr 1e20 literal"
v = 7 Mod -3 : Show "7 Mod -3"
v = -7 Mod -3 : Show "-7 Mod -3"
v = CStr(2.5E-300 * 1E-300) : Show "underflow"
v = 1E308 * 10 : Show "overflow"
v = CInt("1e2") : Show "CInt(""1e2"")"
v = CLng("1.5") : Show "CLng(""1.5"")"
v = CLng("2.5") : Show "CLng(""2.5"")"
v = Int(-0.5) : Show "Int(-0.5)"
v = Fix(CCur(-2.5)) : Show "Fix(CCur(-2.5))"
v = Abs(CCur(-1.5)) : Show "Abs(CCur(-1.5))"
v = True * 2 : Show "True * 2"
v = True / 2 : Show "True / 2"
v = Not Empty : Show "Not Empty"
v = Not "0" : Show "Not ""0"""
v = CByte(1) And CByte(3) : Show "Byte And Byte"
v = CByte(1) Or 256 : Show "Byte Or 256"
v = -CByte(1) : Show "-CByte(1)"
v = -CInt(-32768) : Show "-CInt(-32768)"
v = "b" > "B" : Show """b"" > ""B"""
v = "" < "a" : Show """"" < ""a"""
v = Empty < -1 : Show "Empty < -1"
v = Null > 1 : Show "Null > 1"
v = 1 = "1" : Show "1 = ""1"""
