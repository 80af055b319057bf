' Objects the host hands to the engine under names of their own before a
' conformance script runs, as a game hands its variables and controls over:
' run in an engine of their own with the script's engine as "Host", by
' oracle/host.vbs for the reference engine and by the vbs runner's
' --named-objects option for ours.
Class ValueHolder
    Private value_
    Public Default Property Get Value
        Value = value_
    End Property
    Public Property Let Value(v)
        value_ = v
    End Property
End Class

Class KeyedList
    Private items_
    Private Sub Class_Initialize
        items_ = Array(Empty, Empty, Empty, Empty)
    End Sub
    Public Default Property Get Item(i)
        Item = items_(i)
    End Property
    Public Property Let Item(i, v)
        items_(i) = v
    End Property
End Class

Class NoDefault
    Public Size
End Class

Class Counter
    Private count_
    Public Default Property Get CounterValue
        CounterValue = count_
    End Property
    Public Property Let CounterValue(v)
        count_ = v
    End Property
End Class

Host.AddObject "NamedHolder", New ValueHolder
Host.AddObject "NamedList", New KeyedList
Host.AddObject "NamedPlain", New NoDefault
Host.AddObject "NamedCounter", New Counter, True
