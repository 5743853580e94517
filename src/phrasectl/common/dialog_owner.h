// What the phrase dialogs need from the control.
#pragma once

#include <unknwn.h>

#include <string>

class PhraseDialogOwner {
public:
    // For a KeepAlive around anything that fires an event or lets messages through.
    virtual IUnknown* OwnerObject() = 0;

    // These fire events. The host may call the control from them, and may destroy the dialog.
    virtual void SendInsertString(const std::string& text) = 0;
    virtual void SendSecondarySel(int section, int title, const std::string& sectionText,
                                  const std::string& titleText) = 0;

    // The dialog's window is being destroyed.
    virtual void OnPhraseDialogClosed() = 0;

    // Whether the file is in the folder, and its name leads nowhere else. With `showMessage`,
    // tells the user when it is not.
    virtual bool PhraseFileExists(const std::string& folder, const std::string& fileName,
                                  bool showMessage) = 0;

    // If the phrase folder has only the plain form of a table (its name and "__"), makes the
    // enciphered one from it. Lets messages through meanwhile.
    virtual void PreparePhraseTable(const std::string& table) = 0;

    // While a table is enciphered, messages get through; none of them may open a window over the
    // work or start a search.
    virtual bool IsEnciphering() const = 0;

protected:
    ~PhraseDialogOwner() = default;
};
