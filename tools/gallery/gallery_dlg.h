// A dialog with every kind of control in the phrase control's look, for judging the artwork.
// Its three switches show the controls disabled, in high contrast, or without the skin.
#pragma once

#include "gallery/gallery_ids.h"
#include "winkit/dialog.h"

class GalleryDlg : public CDialog {
public:
    GalleryDlg() : CDialog(IDD_GALLERY) {}

protected:
    bool OnInitDialog() override;
    bool RouteMessage(winkit::MessageKey key) override;

private:
    bool IsChecked(int id) const { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }
    void FillControls() const;
    void PutSkinOn();

    void OnSkinned();
    void OnDisabled();
    void OnContrast();
    void OnMessageButton();
};
