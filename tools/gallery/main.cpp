// Shows the skin's gallery until it is closed.
#include "gallery/gallery_dlg.h"

int main() { return GalleryDlg().DoModal() == -1 ? 1 : 0; }
