' Runs one conformance script in the reference engine the way the vbs runner
' runs it: the whole text handed to a script control in one AddCode call, with
' the host's WScript object added under its own name. The reference engine's
' console host reports no errors at all, so the script control is what tells
' where a script stopped: its Error object gives the line, the 0-based column,
' the number as an HRESULT and the description. That report is printed as one
' marker line that regenerate-expected.py turns into the runner's error line.
' The reference engine's compiler does not know the RegExp class by name, so
' "New RegExp" is handed to it as CreateObject("VBScript.RegExp"), which makes
' the same object; nothing else in the script is changed.
' Before the script, named-objects.vbs beside this file runs in an engine of
' its own with the script's engine as "Host" and adds the named objects the
' suite uses, as the vbs runner's --named-objects option does.
Option Explicit
Dim fso, code, control, failed, namedObjects
Set fso = CreateObject("Scripting.FileSystemObject")
code = fso.OpenTextFile(WScript.Arguments(0), 1).ReadAll
code = Replace(code, "New RegExp", "CreateObject(""VBScript.RegExp"")", 1, -1, vbTextCompare)
Set control = CreateObject("MSScriptControl.ScriptControl")
control.Language = "VBScript"
control.Timeout = -1
control.AddObject "WScript", WScript
Set namedObjects = CreateObject("MSScriptControl.ScriptControl")
namedObjects.Language = "VBScript"
namedObjects.AddObject "Host", control
namedObjects.AddCode fso.OpenTextFile(fso.BuildPath(fso.GetParentFolderName(WScript.ScriptFullName), "named-objects.vbs"), 1).ReadAll
On Error Resume Next
control.AddCode code
failed = Err.Number <> 0
On Error GoTo 0
If failed Then
    With control.Error
        WScript.Echo "@@oracle-error@@" & vbTab & .Line & vbTab & .Column & vbTab & .Number & vbTab & .Source & vbTab & .Description
    End With
    WScript.Quit 1
End If
