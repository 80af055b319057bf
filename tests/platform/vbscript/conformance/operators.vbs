' Arithmetic, concatenation, comparison and logical operators on Variants.
Sub Show(label, v)
    WScript.Echo label & " = " & ShowValue(v) & " (" & TypeName(v) & ")"
End Sub
Function ShowValue(v)
    If IsNull(v) Then ShowValue = "Null" Else ShowValue = CStr(v)
End Function

' Integer widening to Long and Double
Show "32767 + 1", 32767 + 1
Show "-32768 - 1", -32768 - 1
Show "200 * 200", 200 * 200
Show "2147483647 + 1", 2147483647 + 1
Show "CInt(1) + CInt(2)", CInt(1) + CInt(2)
Show "CByte(200) + CByte(100)", CByte(200) + CByte(100)
Show "CLng(5) * 2", CLng(5) * 2
Show "1.5 + 1", 1.5 + 1
Show "CSng(1.5) + 1", CSng(1.5) + 1
Show "CCur(1.25) * 2", CCur(1.25) * 2
Show "True + True", True + True
Show "Empty + Empty", Empty + Empty
Show "-Empty", -Empty
Show "-(-32768)", -(-32768)

' Division, integer division, Mod, power
Show "7 / 2", 7 / 2
Show "7 \ 2", 7 \ 2
Show "-7 \ 2", -7 \ 2
Show "7 Mod 3", 7 Mod 3
Show "-7 Mod 3", -7 Mod 3
Show "7.5 \ 2", 7.5 \ 2
Show "6.5 Mod 4", 6.5 Mod 4
Show "2 ^ 10", 2 ^ 10
Show "2 ^ -1", 2 ^ -1
Show "-2 ^ 2", -2 ^ 2
Show "2 ^ 3 ^ 2", 2 ^ 3 ^ 2
Show "1 + 2 * 3 - 4 / 2", 1 + 2 * 3 - 4 / 2
Show "10 \ 3 * 2", 10 \ 3 * 2
Show "10 Mod 4 \ 3", 10 Mod 4 \ 3

' + with strings, & with anything
Show """1"" + ""2""", "1" + "2"
Show """1"" + 2", "1" + 2
Show """abc"" + Empty", "abc" + Empty
Show "1 & 2", 1 & 2
Show """a"" & Null", "a" & Null
Show "Null & Null", Null & Null
Show "True & """"", True & ""
Show "1.5 & """"", 1.5 & ""

' Null propagation
Show "Null + 1", Null + 1
Show "Null * 0", Null * 0
Show "-Null", -Null
Show "Null = Null", Null = Null
Show "Null <> 1", Null <> 1

' Comparisons of mixed types
Show "1 = 1.0", 1 = 1.0
Show "Empty = 0", Empty = 0
Show "Empty = """"", Empty = ""
Show """abc"" < ""abd""", "abc" < "abd"
Show """a"" < ""B""", "a" < "B"
Show """10"" < ""9""", "10" < "9"
Show "True = -1", True = -1
Show "#1/2/2000# < #1/3/2000#", #1/2/2000# < #1/3/2000#
Dim n, s
n = 5 : s = "5"
Show "n = CInt(s)", n = CInt(s)

' Logical and bitwise
Show "True And False", True And False
Show "True Or False", True Or False
Show "True Xor True", True Xor True
Show "False Eqv False", False Eqv False
Show "True Imp False", True Imp False
Show "Not True", Not True
Show "Not 0", Not 0
Show "12 And 10", 12 And 10
Show "12 Or 3", 12 Or 3
Show "12 Xor 10", 12 Xor 10
Show "Not 5", Not 5
Show "Null And False", Null And False
Show "Null And True", Null And True
Show "Null Or True", Null Or True
Show "Null Or False", Null Or False
Show "False Imp Null", False Imp Null
Show "Not Null", Not Null
Show "1 < 2 And 3 > 2", 1 < 2 And 3 > 2
Show "Not 1 = 2", Not 1 = 2

' Precedence: unary minus binds tighter than ^; then * /, \, Mod, + -, &,
' comparisons, Not, And, Or, Xor, Eqv, Imp; left to right within a level
Show "-3 ^ 2", -3 ^ 2
Show "-2 ^ -2", -2 ^ -2
Show "2 * -3 ^ 2", 2 * -3 ^ 2
Show "- - 2", - - 2
Show "5 - 3 - 1", 5 - 3 - 1
Show "2 ^ 3 * 2", 2 ^ 3 * 2
Show "7 \ 2 * 2", 7 \ 2 * 2
Show "8 / 2 / 2", 8 / 2 / 2
Show "1 + 2 & 3 + 4", 1 + 2 & 3 + 4
Show "3 Mod -2", 3 Mod -2
Show "Not 1 + 1", Not 1 + 1
Show "1 Or 2 And 0", 1 Or 2 And 0
Show "True Xor True Or True", True Xor True Or True
Show "2 < 3 = True", 2 < 3 = True
Show "1 = 1 And 2 = 2", 1 = 1 And 2 = 2
Show "False Eqv False Imp False", False Eqv False Imp False

' Is compares objects
Dim a, b
Set a = New Thing : Set b = a
Show "a Is b", a Is b
Show "a Is New Thing", a Is New Thing
Show "Nothing Is Nothing", Nothing Is Nothing
Class Thing
End Class
