' Every vb constant of the language: its value and its subtype.
Sub Show(label, value)
    WScript.Echo label & " = " & value & " (" & TypeName(value) & ")"
End Sub
Show "vbCr", Len(vbCr) & " characters, first " & Asc(vbCr)
Show "vbLf", Len(vbLf) & " characters, first " & Asc(vbLf)
Show "vbCrLf", Len(vbCrLf) & " characters, first " & Asc(vbCrLf)
Show "vbNewLine", Len(vbNewLine) & " characters, first " & Asc(vbNewLine)
Show "vbTab", Len(vbTab) & " characters, first " & Asc(vbTab)
Show "vbFormFeed", Len(vbFormFeed) & " characters, first " & Asc(vbFormFeed)
Show "vbVerticalTab", Len(vbVerticalTab) & " characters, first " & Asc(vbVerticalTab)
Show "vbNullString", vbNullString
Show "vbNullChar", Asc(vbNullChar) & " as a code"
Show "vbUseDefault", vbUseDefault
Show "vbTrue", vbTrue
Show "vbFalse", vbFalse
Show "vbBinaryCompare", vbBinaryCompare
Show "vbTextCompare", vbTextCompare
Show "vbDatabaseCompare", vbDatabaseCompare
Show "vbEmpty", vbEmpty
Show "vbNull", vbNull
Show "vbInteger", vbInteger
Show "vbLong", vbLong
Show "vbSingle", vbSingle
Show "vbDouble", vbDouble
Show "vbCurrency", vbCurrency
Show "vbDate", vbDate
Show "vbString", vbString
Show "vbObject", vbObject
Show "vbError", vbError
Show "vbBoolean", vbBoolean
Show "vbVariant", vbVariant
Show "vbDataObject", vbDataObject
Show "vbDecimal", vbDecimal
Show "vbByte", vbByte
Show "vbArray", vbArray
Show "vbOKOnly", vbOKOnly
Show "vbOKCancel", vbOKCancel
Show "vbAbortRetryIgnore", vbAbortRetryIgnore
Show "vbYesNoCancel", vbYesNoCancel
Show "vbYesNo", vbYesNo
Show "vbRetryCancel", vbRetryCancel
Show "vbCritical", vbCritical
Show "vbQuestion", vbQuestion
Show "vbExclamation", vbExclamation
Show "vbInformation", vbInformation
Show "vbDefaultButton1", vbDefaultButton1
Show "vbDefaultButton2", vbDefaultButton2
Show "vbDefaultButton3", vbDefaultButton3
Show "vbDefaultButton4", vbDefaultButton4
Show "vbApplicationModal", vbApplicationModal
Show "vbSystemModal", vbSystemModal
Show "vbMsgBoxHelpButton", vbMsgBoxHelpButton
Show "vbMsgBoxSetForeground", vbMsgBoxSetForeground
Show "vbMsgBoxRight", vbMsgBoxRight
Show "vbMsgBoxRtlReading", vbMsgBoxRtlReading
Show "vbOK", vbOK
Show "vbCancel", vbCancel
Show "vbAbort", vbAbort
Show "vbRetry", vbRetry
Show "vbIgnore", vbIgnore
Show "vbYes", vbYes
Show "vbNo", vbNo
Show "vbUseSystemDayOfWeek", vbUseSystemDayOfWeek
Show "vbSunday", vbSunday
Show "vbMonday", vbMonday
Show "vbTuesday", vbTuesday
Show "vbWednesday", vbWednesday
Show "vbThursday", vbThursday
Show "vbFriday", vbFriday
Show "vbSaturday", vbSaturday
Show "vbUseSystem", vbUseSystem
Show "vbFirstJan1", vbFirstJan1
Show "vbFirstFourDays", vbFirstFourDays
Show "vbFirstFullWeek", vbFirstFullWeek
Show "vbGeneralDate", vbGeneralDate
Show "vbLongDate", vbLongDate
Show "vbShortDate", vbShortDate
Show "vbLongTime", vbLongTime
Show "vbShortTime", vbShortTime
Show "vbBlack", vbBlack
Show "vbRed", vbRed
Show "vbGreen", vbGreen
Show "vbYellow", vbYellow
Show "vbBlue", vbBlue
Show "vbMagenta", vbMagenta
Show "vbCyan", vbCyan
Show "vbWhite", vbWhite
Show "vbObjectError", vbObjectError
