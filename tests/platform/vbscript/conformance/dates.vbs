' Dates: literals, the parts of a date, DateSerial and TimeSerial with
' carries and two-digit years, DateAdd, DateDiff, DatePart, formatting,
' conversions and arithmetic. Each case assigns v and then shows it.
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

Dim d : d = #2/29/2004 13:45:30#
v = Year(d) & " " & Month(d) & " " & Day(d) : Show "Year Month Day"
v = Hour(d) & " " & Minute(d) & " " & Second(d) : Show "Hour Minute Second"
v = Weekday(d) : Show "Weekday"
v = Weekday(d, vbMonday) : Show "Weekday from Monday"
v = MonthName(2) & " " & MonthName(2, True) : Show "MonthName"
v = WeekdayName(1) & " " & WeekdayName(1, True) & " " & WeekdayName(1, False, vbMonday) : Show "WeekdayName"
v = DateValue(d) : Show "DateValue"
v = TimeValue(d) : Show "TimeValue"
v = TimeValue("6:07 pm") : Show "TimeValue(""6:07 pm"")"
v = Year(Null) : Show "Year(Null)"

' DateSerial and TimeSerial carry out-of-range parts; two-digit years
' fall in 1930-2029
v = DateSerial(2004, 13, 1) : Show "DateSerial(2004, 13, 1)"
v = DateSerial(2004, 3, 0) : Show "DateSerial(2004, 3, 0)"
v = DateSerial(2004, 1, -1) : Show "DateSerial(2004, 1, -1)"
v = DateSerial(29, 1, 1) : Show "DateSerial(29, 1, 1)"
v = DateSerial(30, 1, 1) : Show "DateSerial(30, 1, 1)"
v = DateSerial(99, 12, 31) : Show "DateSerial(99, 12, 31)"
v = TimeSerial(25, 0, 0) : Show "TimeSerial(25, 0, 0)"
v = TimeSerial(1, -1, 0) : Show "TimeSerial(1, -1, 0)"
v = TimeSerial(0, 0, 3661) : Show "TimeSerial(0, 0, 3661)"

' DateAdd
v = DateAdd("d", 1, d) : Show "DateAdd d"
v = DateAdd("m", 1, #1/31/2004#) : Show "DateAdd m to the end of a month"
v = DateAdd("yyyy", 1, d) : Show "DateAdd yyyy from February 29"
v = DateAdd("h", -14, d) : Show "DateAdd h"
v = DateAdd("n", 30, d) : Show "DateAdd n"
v = DateAdd("s", 30, d) : Show "DateAdd s"
v = DateAdd("ww", 1, d) : Show "DateAdd ww"
v = DateAdd("q", 1, d) : Show "DateAdd q"
v = DateAdd("x", 1, d) : Show "DateAdd with a bad interval"

' DateDiff and DatePart
v = CStr(DateDiff("d", #1/1/2004#, d)) : Show "DateDiff d"
v = CStr(DateDiff("m", #12/31/2003#, #1/1/2004#)) : Show "DateDiff m across a year"
v = CStr(DateDiff("yyyy", #12/31/2003#, #1/1/2004#)) : Show "DateDiff yyyy"
v = CStr(DateDiff("h", #1/1/2004#, #1/2/2004 6:00#)) : Show "DateDiff h"
v = CStr(DateDiff("d", #1/2/2004#, #1/1/2004#)) : Show "DateDiff negative"
v = CStr(DateDiff("ww", #1/1/2004#, #1/31/2004#)) : Show "DateDiff ww"
v = CStr(DatePart("q", d)) : Show "DatePart q"
v = CStr(DatePart("y", d)) : Show "DatePart y"
v = CStr(DatePart("ww", #1/1/2004#)) : Show "DatePart ww"
v = CStr(DatePart("w", d)) : Show "DatePart w"

' Formatting and conversion
v = FormatDateTime(d) : Show "FormatDateTime"
v = FormatDateTime(d, vbLongDate) : Show "FormatDateTime long date"
v = FormatDateTime(d, vbShortDate) : Show "FormatDateTime short date"
v = FormatDateTime(d, vbLongTime) : Show "FormatDateTime long time"
v = FormatDateTime(d, vbShortTime) : Show "FormatDateTime short time"
v = CDate("March 5, 2004") : Show "CDate(""March 5, 2004"")"
v = CDate("5 Mar 2004 10:00") : Show "CDate(""5 Mar 2004 10:00"")"
v = CDate("13/1/2004") : Show "CDate(""13/1/2004"")"
v = CDate(0) : Show "CDate(0)"
v = CDate(-1.5) : Show "CDate(-1.5)"
v = CDate("not a date") : Show "CDate(""not a date"")"
v = CStr(#12:00:00 AM#) : Show "midnight alone"
v = CStr(#12/30/1899#) : Show "day zero"

' Arithmetic on dates
v = d + 1 : Show "d + 1"
v = d - #2/28/2004# : Show "d - date"
v = #1/1/2004# + 0.5 : Show "date + half a day"
v = CDbl(#1/1/2004#) : Show "CDbl of a date"
v = d > #2/28/2004# : Show "compare dates"
v = #1/1/2004# = "1/1/2004" : Show "date = text"
