' Arrays: fixed sizes, ReDim and ReDim Preserve, several dimensions, bounds,
' copies on assignment, arrays in Variants, Erase, For Each.
Dim fixed(2), grid(1, 2), dyn, i, s, n
fixed(0) = "a" : fixed(2) = "c"
WScript.Echo "fixed " & UBound(fixed) & " " & fixed(0) & fixed(1) & fixed(2) & " " & TypeName(fixed) & " " & VarType(fixed)
grid(1, 2) = "corner"
WScript.Echo "grid " & UBound(grid, 1) & "x" & UBound(grid, 2) & " " & grid(1, 2) & " lbound " & LBound(grid, 2)
ReDim dyn(1)
dyn(0) = "keep" : dyn(1) = "me"
ReDim Preserve dyn(3)
WScript.Echo "preserve " & UBound(dyn) & " " & dyn(0) & dyn(1) & "[" & dyn(3) & "]"
ReDim Preserve dyn(0)
WScript.Echo "preserve shrinks " & UBound(dyn) & " " & dyn(0)
ReDim dyn(2)
WScript.Echo "redim clears [" & dyn(0) & "] " & IsEmpty(dyn(0))
ReDim dyn(-1)
WScript.Echo "empty array " & UBound(dyn) & " " & LBound(dyn)
Dim copy
copy = grid
copy(1, 2) = "changed"
WScript.Echo "copies " & grid(1, 2) & " " & copy(1, 2)

' Growing one element at a time keeps every element
ReDim dyn(-1)
For i = 0 To 999
    ReDim Preserve dyn(i)
    dyn(i) = i * 2
Next
n = 0
For Each s In dyn : n = n + s : Next
WScript.Echo "grown " & UBound(dyn) & " sum " & n & " last " & dyn(999)

' Preserve keeps a two-dimensional array when only the last bound changes
Dim table
ReDim table(1, 1)
table(1, 1) = "kept"
ReDim Preserve table(1, 4)
WScript.Echo "preserve 2d " & UBound(table, 2) & " " & table(1, 1)

' Arrays inside arrays and in Variants
Dim outer
outer = Array(Array(1, 2), Array("x", Array("deep")))
WScript.Echo "nested " & outer(0)(1) & outer(1)(0) & outer(1)(1)(0) & " " & UBound(outer(1))
WScript.Echo "is array " & CStr(IsArray(outer)) & " " & CStr(IsArray(outer(0)(0))) & " " & TypeName(outer) & " " & VarType(outer)

' For Each visits a copy's elements in order and leaves the array alone
s = ""
For Each n In Array(3, 1, 2)
    s = s & n
    n = 0
Next
WScript.Echo "for each " & s
s = ""
For Each n In grid
    s = s & "[" & n & "]"
Next
WScript.Echo "for each 2d " & s

' Errors: out of range, wrong number of indexes, Preserve of a first bound,
' ReDim of a fixed array, Erase
Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub
Sub OutOfRange : On Error Resume Next : n = fixed(3) : Check "index past the end" : End Sub
Sub Negative : On Error Resume Next : n = fixed(-1) : Check "negative index" : End Sub
Sub WrongDims : On Error Resume Next : n = grid(1) : Check "too few indexes" : End Sub
Sub PreserveFirst : On Error Resume Next : ReDim Preserve table(2, 4) : Check "preserve first bound" : End Sub
Sub RedimFixed : On Error Resume Next : ReDim fixed(5) : Check "redim fixed" : End Sub
Sub NotArray : On Error Resume Next : n = 5 : s = n(0) : Check "index a number" : End Sub
Sub UboundNotArray : On Error Resume Next : s = UBound(5) : Check "ubound of a number" : End Sub
Sub UboundDimension : On Error Resume Next : s = UBound(grid, 3) : Check "ubound of a missing dimension" : End Sub
Sub EraseFixed : On Error Resume Next : Erase fixed : Check "erase fixed " & UBound(fixed) & " [" & fixed(0) & "]" : End Sub
Sub EraseDynamic : On Error Resume Next : Erase dyn : n = UBound(dyn) : Check "erase dynamic" : End Sub
OutOfRange
Negative
WrongDims
PreserveFirst
RedimFixed
NotArray
UboundNotArray
UboundDimension
EraseFixed
EraseDynamic

' Filter and Join
Sub FilterKeeps : On Error Resume Next : s = "-" : s = Join(Filter(Array("ab", "cd", "ba"), "b"), ",") : Check "filter keeps [" & s & "]" : End Sub
Sub FilterDrops : On Error Resume Next : s = "-" : s = Join(Filter(Array("ab", "cd", "ba"), "b", False), ",") : Check "filter drops [" & s & "]" : End Sub
Sub FilterText : On Error Resume Next : s = "-" : s = UBound(Filter(Array("AB", "cd"), "b", True, 1)) : Check "filter text compare " & s : End Sub
FilterKeeps
FilterDrops
FilterText
