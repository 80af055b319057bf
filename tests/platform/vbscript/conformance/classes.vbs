' Classes: fields, properties, default members, Initialize and Terminate, Me.
Class Counter
    Private count_
    Public Name
    Private Sub Class_Initialize()
        count_ = 0
        Name = "unnamed"
        WScript.Echo "initialize"
    End Sub
    Private Sub Class_Terminate()
        WScript.Echo "terminate " & Name
    End Sub
    Public Property Get Count
        Count = count_
    End Property
    Public Property Let Count(value)
        If value < 0 Then Err.Raise 5
        count_ = value
    End Property
    Public Default Function Increment(by)
        count_ = count_ + by
        Set Increment = Me
    End Function
    Public Function Describe()
        Describe = Name & ":" & Count
    End Function
    Private Function Secret()
        Secret = "hidden"
    End Function
    Public Function CallsPrivate()
        CallsPrivate = Secret()
    End Function
End Class

Class Node
    Public Value
    Private nextNode
    Private Sub Class_Initialize : Set nextNode = Nothing : End Sub
    Public Property Set NextOne(n) : Set nextNode = n : End Property
    Public Property Get NextOne : Set NextOne = nextNode : End Property
    Public Property Get Items(i)
        Items = "item" & i
    End Property
    Public Property Let Items(i, v)
        WScript.Echo "set item " & i & " to " & v
    End Property
End Class

Dim c
Set c = New Counter
c.Name = "first"
c.Count = 5
WScript.Echo c.Describe()
c 3
WScript.Echo "after default call " & c.Count
WScript.Echo "typename " & TypeName(c) & " isobject " & IsObject(c)
WScript.Echo c.CallsPrivate()

On Error Resume Next
WScript.Echo c.Secret()
WScript.Echo "private member " & Err.Number
Err.Clear
c.Count = -1
WScript.Echo "raise in property " & Err.Number & " count " & c.Count
Err.Clear
c.Missing = 1
WScript.Echo "missing member " & Err.Number
Err.Clear
On Error GoTo 0

Dim n1, n2
Set n1 = New Node : Set n2 = New Node
n1.Value = "head" : n2.Value = "tail"
Set n1.NextOne = n2
WScript.Echo n1.Value & " -> " & n1.NextOne.Value
WScript.Echo n1.Items(7)
n1.Items(2) = "two"
WScript.Echo "nothing is nothing " & (n2.NextOne Is Nothing)

Set c = Nothing
WScript.Echo "after release"
Sub Scope()
    Dim local
    Set local = New Counter
    local.Name = "local"
End Sub
Scope
WScript.Echo "end"
