' The With statement: members read, written and called as statements,
' nested blocks, the object evaluated once, keywords as member names, and
' a member reference outside any With.
Class Card
    Public Name
    Public Value
    Public Sub Describe
        WScript.Echo "card " & Name & " " & Value
    End Sub
    Public Sub Add(n)
        Value = Value + n
    End Sub
    Public Function Twice(n)
        Twice = n * 2
    End Function
    Public Property Get Property
        Property = "keyword member"
    End Property
    Public Property Get Self
        Set Self = Me
    End Property
End Class

Dim made
Function NewCard(name)
    made = made + 1
    Set NewCard = New Card
    NewCard.Name = name
    NewCard.Value = 0
End Function

made = 0
With NewCard("ace")
    .Value = 11
    .Describe
    .Add 2
    .Add(3)
    Call .Add(4)
    WScript.Echo "value " & .Value & ", twice " & .Twice(.Value)
    WScript.Echo .Property
    With .Self
        .Name = "inner"
        WScript.Echo "nested " & .Name
    End With
    WScript.Echo "outer again " & .Name
End With
WScript.Echo "object made " & made & " time(s)"

' The block keeps the object it started with
Dim c
Set c = NewCard("first")
With c
    Set c = NewCard("second")
    WScript.Echo "kept " & .Name & ", variable now " & c.Name
End With

' With on a value that is no object, and a member reference outside a With
Sub NotObject()
    On Error Resume Next
    With 5
        WScript.Echo "inside a With on a number"
    End With
    WScript.Echo "with a number: " & Err.Number & " " & Err.Description
End Sub
NotObject
Sub Outside()
    On Error Resume Next
    .Value = 1
    WScript.Echo "member outside With: " & Err.Number & " " & Err.Description
End Sub
Outside
Sub OutsideCall()
    On Error Resume Next
    .Describe
    WScript.Echo "call outside With: " & Err.Number & " " & Err.Description
End Sub
OutsideCall

' Exit from inside a With in a loop and a procedure
Function FindCard()
    Dim i
    For i = 1 To 3
        With NewCard("n" & i)
            If i = 2 Then
                Set FindCard = .Self
                Exit Function
            End If
        End With
    Next
End Function
WScript.Echo "found " & FindCard().Name
