' Literals and their types: decimal, hexadecimal and floating literals, the
' minus in front of a literal, type suffixes, dates, and the vb constants.
Sub Show(label, v)
    WScript.Echo label & " -> " & CStr(v) & " (" & TypeName(v) & ")"
End Sub
Function F(x) : F = x * 2 : End Function

' Decimal literals: Integer when they fit, then Long, then Double; the minus
' is an operator applied to the literal
Show "32767", 32767
Show "32768", 32768
Show "-32768", -32768
Show "-32767", -32767
Show "2147483647", 2147483647
Show "2147483648", 2147483648
Show "-2147483648", -2147483648
Show "Hex(-32768)", Hex(-32768)
Show "Hex(-32767)", Hex(-32767)
Show "0", 0
Show "007", 007

' Hexadecimal: 16 bits are an Integer (sign included), then 32 bits a Long;
' & forces a Long, but a value that fits stays an Integer
Show "&H10", &H10
Show "&HFFFF", &HFFFF
Show "&H8000", &H8000
Show "&H10000", &H10000
Show "&HFFFFFFFF", &HFFFFFFFF
Show "&H80000000", &H80000000
Show "&H10&", &H10&
Show "&HFFFF&", &HFFFF&
Show "&hff", &hff
Show "&H01Or&H02", &H01Or&H02
Show "&H0FXor&H3C", &H0FXor&H3C

' Floating literals: a leading dot, exponents, far out of range to zero
Show "F(.5)", F(.5)
Show "2 & .5", 2 & .5
Show "1-.25", 1-.25
Show ".5E1", .5E1
Show "1.5E3", 1.5E3
Show "1E-3", 1E-3
Show "1E-400", 1E-400
Show "1.", 1.
Show "123456789012", 123456789012
Show "0.1 + 0.2", 0.1 + 0.2

' Strings, dates and the keyword values
Show """he said """"hi""""""", "he said ""hi"""
Show """""", ""
Show "#1/2/2003#", #1/2/2003#
Show "#2003-01-02#", #2003-01-02#
Show "#10:30:00 PM#", #10:30:00 PM#
Show "#1/2/2003 14:05#", #1/2/2003 14:05#
Show "True", True
Show "False", False
Show "Empty", Empty
WScript.Echo "Null -> " & TypeName(Null) & " " & VarType(Null)

' The vb constants, each with its value and type
Show "vbCrLf len", Len(vbCrLf)
Show "vbCr", Asc(vbCr)
Show "vbLf", Asc(vbLf)
Show "vbTab", Asc(vbTab)
Show "vbNullChar", Asc(vbNullChar)
Show "vbNullString len", Len(vbNullString)
Show "vbNewLine = vbCrLf", vbNewLine = vbCrLf
Show "vbTrue", vbTrue
Show "vbFalse", vbFalse
Show "vbUseDefault", vbUseDefault
Show "vbBinaryCompare", vbBinaryCompare
Show "vbTextCompare", vbTextCompare
Show "vbObjectError", vbObjectError
Show "vbRed", vbRed
Show "vbWhite", vbWhite
Show "vbBlack", vbBlack
Show "vbOKOnly", vbOKOnly
Show "vbOKCancel", vbOKCancel
Show "vbYesNo", vbYesNo
Show "vbCritical", vbCritical
Show "vbQuestion", vbQuestion
Show "vbExclamation", vbExclamation
Show "vbInformation", vbInformation
Show "vbDefaultButton2", vbDefaultButton2
Show "vbOK", vbOK
Show "vbCancel", vbCancel
Show "vbYes", vbYes
Show "vbNo", vbNo
Show "vbSunday", vbSunday
Show "vbSaturday", vbSaturday
Show "vbFirstJan1", vbFirstJan1
Show "vbUseSystemDayOfWeek", vbUseSystemDayOfWeek
Show "vbGeneralDate", vbGeneralDate
Show "vbLongDate", vbLongDate
Show "vbShortTime", vbShortTime
Show "vbEmpty", vbEmpty
Show "vbInteger", vbInteger
Show "vbString", vbString
Show "vbObject", vbObject
Show "vbBoolean", vbBoolean
Show "vbVariant", vbVariant
Show "vbByte", vbByte
Show "vbArray", vbArray
Show "vbFormFeed", Asc(vbFormFeed)
Show "vbVerticalTab", Asc(vbVerticalTab)
Show "vbGreen", vbGreen
Show "vbBlue", vbBlue
Show "vbYellow", vbYellow
Show "vbCyan", vbCyan
Show "vbMagenta", vbMagenta
Show "vbAbortRetryIgnore", vbAbortRetryIgnore
Show "vbYesNoCancel", vbYesNoCancel
Show "vbRetryCancel", vbRetryCancel
Show "vbDefaultButton1", vbDefaultButton1
Show "vbDefaultButton3", vbDefaultButton3
Show "vbDefaultButton4", vbDefaultButton4
Show "vbApplicationModal", vbApplicationModal
Show "vbSystemModal", vbSystemModal
Show "vbAbort", vbAbort
Show "vbRetry", vbRetry
Show "vbIgnore", vbIgnore
Show "vbMonday", vbMonday
Show "vbTuesday", vbTuesday
Show "vbWednesday", vbWednesday
Show "vbThursday", vbThursday
Show "vbFriday", vbFriday
Show "vbFirstFourDays", vbFirstFourDays
Show "vbFirstFullWeek", vbFirstFullWeek
Show "vbShortDate", vbShortDate
Show "vbLongTime", vbLongTime
Show "vbNull", vbNull
Show "vbLong", vbLong
Show "vbSingle", vbSingle
Show "vbDouble", vbDouble
Show "vbCurrency", vbCurrency
Show "vbDate", vbDate
Show "vbError", vbError
Show "vbDataObject", vbDataObject
Show "vbDecimal", vbDecimal
Show "vbMsgBoxHelpButton", vbMsgBoxHelpButton
Show "vbMsgBoxSetForeground", vbMsgBoxSetForeground
Show "vbMsgBoxRight", vbMsgBoxRight
Show "vbMsgBoxRtlReading", vbMsgBoxRtlReading
