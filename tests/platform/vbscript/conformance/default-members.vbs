' Assignment to and reading of objects without naming a member: the named
' objects the host added (see oracle/named-objects.vbs), variables holding
' objects, with and without arguments, with and without a default member.
Sub Check(label, result)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description & ", " & result
    Err.Clear
End Sub

Class Grid
    Private cells_
    Private Sub Class_Initialize
        cells_ = Array(Empty, Empty, Empty, Empty)
    End Sub
    Public Default Property Get Cell(i)
        Cell = cells_(i)
    End Property
    Public Property Let Cell(i, v)
        cells_(i) = v
    End Property
End Class

On Error Resume Next

NamedHolder.Value = 1
WScript.Echo "read the default member: " & NamedHolder & " " & (NamedHolder + 1)
NamedHolder = 5
Check "bare named object", "value " & NamedHolder.Value
NamedHolder = "text"
Check "bare named object, text", "value " & NamedHolder.Value & " " & TypeName(NamedHolder.Value)
NamedPlain = 5
Check "bare named object without a default member", "kept " & IsObject(NamedPlain)
NamedList(2) = "two"
Check "named object with arguments", "element " & NamedList.Item(2)
NamedPlain(1) = 5
Check "named object with arguments, no default member", "kept " & IsObject(NamedPlain)
CounterValue = 4
Check "member of a named object added with its members", "counter " & NamedCounter & " " & CounterValue
x = NamedPlain + 1
Check "read a named object without a default member", "x " & TypeName(x)

Dim holder, list, plain, grid
NamedHolder.Value = 1
NamedList.Item(1) = "first"
Set holder = NamedHolder
holder = 7
Check "variable holding an object", "variable " & holder & " " & TypeName(holder) & ", object kept " & NamedHolder.Value
Set list = NamedList
list(1) = "one"
Check "variable holding an object, with arguments", "element " & NamedList.Item(1)
Set plain = NamedPlain
plain(1) = 5
Check "variable holding an object without a default member, with arguments", "kept " & IsObject(plain)
Set grid = New Grid
grid(3) = "three"
Check "variable holding a class instance, with arguments", "cell " & grid(3) & " " & grid.Cell(3)
Set holder = NamedHolder
Set holder = Nothing
Check "Set a variable", "object kept " & NamedHolder.Value & ", variable is Nothing " & (holder Is Nothing)

Sub InsideAProcedure
    On Error Resume Next
    NamedHolder.Value = 1
    NamedHolder = 9
    Check "bare named object in a procedure", "value " & NamedHolder.Value
    NamedHolder.Value = 1
    Dim local
    Set local = NamedHolder
    local = 10
    Check "local variable holding an object", "local " & TypeName(local) & ", object kept " & NamedHolder.Value
End Sub
InsideAProcedure
