' Classes beyond the basics: default properties, indexed properties,
' Property Set, read-only and write-only properties, Exit Property,
' Initialize and Terminate order, objects in arrays and as arguments,
' and the errors of members that do not exist or cannot be used so.
Class Bag
    Private items_
    Private Sub Class_Initialize
        items_ = Array("zero", "one", "two")
    End Sub
    Public Default Property Get Item(i)
        Item = items_(i)
    End Property
    Public Property Let Item(i, v)
        items_(i) = v
    End Property
    Public Property Get Count
        Count = UBound(items_) + 1
    End Property
    Public Property Let WriteOnly(v)
        items_(0) = v
    End Property
    Public Property Get Checked(i)
        Checked = "small"
        If i < 10 Then Exit Property
        Checked = "big"
    End Property
End Class

Dim b
Set b = New Bag
WScript.Echo "default " & b(1) & " " & b.Item(2)
b(1) = "uno"
WScript.Echo "default let " & b(1)
b.WriteOnly = "nil"
WScript.Echo "write-only " & b(0)
WScript.Echo "exit property " & b.Checked(1) & " " & b.Checked(20)

Sub Check(label)
    WScript.Echo label & ": " & Err.Number & " " & Err.Description
    Err.Clear
End Sub
Sub ReadWriteOnly : On Error Resume Next : Dim x : x = b.WriteOnly : Check "read a write-only property" : End Sub
Sub MissingMember : On Error Resume Next : b.Nope = 1 : Check "assign a missing member" : End Sub
Sub WrongCount : On Error Resume Next : Dim x : x = b.Item(1, 2) : Check "too many indexes" : End Sub
Sub SetNumber : On Error Resume Next : Dim o : Set o = 5 : Check "Set of a number" : End Sub
ReadWriteOnly
MissingMember
WrongCount
SetNumber

' Property Set and Get of an object
Class Owner
    Private pet_
    Public Property Set Pet(p) : Set pet_ = p : End Property
    Public Property Get Pet : Set Pet = pet_ : End Property
End Class
Dim o
Set o = New Owner
Set o.Pet = b
WScript.Echo "property set " & o.Pet.Count & " " & CStr(o.Pet Is b)

' Initialize and Terminate: Terminate runs when the last reference goes
Class Traced
    Public Name
    Private Sub Class_Initialize : WScript.Echo "initialize" : End Sub
    Private Sub Class_Terminate : WScript.Echo "terminate " & Name : End Sub
End Class
Dim t1, t2
Set t1 = New Traced : t1.Name = "a"
Set t2 = t1
Set t1 = Nothing
WScript.Echo "one reference left"
Set t2 = Nothing
WScript.Echo "after the last reference"
Sub MakeLocal()
    Dim t
    Set t = New Traced
    t.Name = "local"
    WScript.Echo "leaving the procedure"
End Sub
MakeLocal
WScript.Echo "after the procedure"
Set t1 = New Traced : t1.Name = "replaced"
Set t1 = New Traced : t1.Name = "second"
WScript.Echo "before the end"
Set t1 = Nothing

' Objects in arrays, as arguments, compared with Is
Dim list(1)
Set list(0) = New Bag
Set list(1) = list(0)
Dim alias : Set alias = list(1) : alias(2) = "shared"
WScript.Echo "shared object " & list(0)(2) & " " & CStr(list(0) Is list(1))
Sub Rename(ByVal bag)
    bag(0) = "renamed"
    Set bag = New Bag
    bag(0) = "lost"
End Sub
Rename list(0)
WScript.Echo "byval object " & list(0)(0)
WScript.Echo "is nothing " & CStr(o.Pet Is Nothing) & " " & CStr(Nothing Is Nothing)
WScript.Echo "typename " & TypeName(b) & " " & TypeName(o) & " " & VarType(b) & " " & CStr(IsObject(b))
