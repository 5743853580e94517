' Calls the registered control by name, as a script host does, and prints its answers.
Function Said(answer)
    If answer Then Said = " yes" Else Said = " no"
End Function

Set control = CreateObject("ZEMOLE.ZEMOLECtrl.1")
control.InitFL 0
folder = "C:\Phrases"
WScript.Echo "folders and context:" & Said(control.SetZEMDirectory(folder)) & _
    Said(control.SetTWDirectory(folder)) & Said(control.setcontext("12"))

WScript.Echo "replace texts:" & Said(control.SetReplaceText(9, "Ann")) & _
    Said(control.SetReplaceText(0, "x")) & Said(control.SetReplaceText(10, "x")) & _
    " [" & control.GetReplaceText(9) & "] [" & control.GetReplaceText(1) & "] [" & _
    control.GetReplaceText(0) & "]"

before = control.GetSendOnClickNotify()
control.SetSendOnClickNotify 7
WScript.Echo "click flag:" & Said(before) & Said(control.GetSendOnClickNotify())

control.SetPosWindow 0
control.SetSelection -5, 3
control.AboutBox
Set control = Nothing
WScript.Echo "done"
