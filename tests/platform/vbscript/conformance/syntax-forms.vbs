' Forms of the language that the reference engine cannot compile or run:
' octal literals, names in brackets, several fields in one class
' declaration, dynamic arrays declared with empty parentheses, keywords as
' member names after a dot, a stray End If after a one-line If, and the type
' functions on Nothing.
WScript.Echo "octal " & &O17 & " " & &17 & " " & &O777 & " " & TypeName(&O17) & " " & &O37777777777
Dim [my var] : [my var] = "brackets"
WScript.Echo [my var]

Class Pair
    Public First, Second
    Private hidden1, hidden2
    Public Property Get Total
        hidden1 = First : hidden2 = Second
        Total = hidden1 + hidden2
    End Property
End Class
Dim p : Set p = New Pair
p.First = 1 : p.Second = 2
WScript.Echo "fields " & p.Total

Dim dyn()
ReDim dyn(1)
dyn(0) = "keep" : dyn(1) = "me"
ReDim Preserve dyn(3)
WScript.Echo "dynamic " & UBound(dyn) & " " & dyn(0) & dyn(1) & "[" & dyn(3) & "]"
Erase dyn
On Error Resume Next
WScript.Echo "erased " & UBound(dyn)
WScript.Echo "erased error " & Err.Number
Err.Clear
Dim x
x = p.Rem
WScript.Echo "member named Rem: " & Err.Number
Err.Clear
On Error GoTo 0

If True Then WScript.Echo "one-line If" Else WScript.Echo "one-line Else"
End If
WScript.Echo "after a stray End If"

WScript.Echo "Nothing: " & TypeName(Nothing) & " " & VarType(Nothing) & " " & CStr(IsObject(Nothing)) & " " & CStr(IsNumeric(Nothing)) & " " & CStr(IsEmpty(Nothing))
