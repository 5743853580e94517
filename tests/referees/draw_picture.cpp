// Shows BMP files in image windows, and writes what each window shows to FILE.rgb as rows of red,
// green and blue bytes: draw_picture FILE...
#include <string>

#include "support/viewer_window.h"
#include "support/window_driver.h"
#include "titlebuilder/picture.h"
#include "viewer/imagewnd/image_window.h"

int main(int argc, char** argv) {
    RegisterImageWindowClass(GetModuleHandleA(nullptr));
    for (const std::string file : std::span(argv + 1, argc - 1)) {
        titlebuilder::TitleBuilder title;
        title.AddFile("PICTURE", ReadWholeFile(file));
        title.AddTopic("Picture").Add(titlebuilder::EmbeddedWindow(kImageWindowClass, "!PICTURE"));
        ViewerWindow view(title);
        if (view.Show() != kOk) return 1;

        ByteWriter out;
        for (const COLORREF pixel : ClientPixels(GetWindow(view.Handle(), GW_CHILD)))
            out.U8(GetRValue(pixel)).U8(GetGValue(pixel)).U8(GetBValue(pixel));
        WriteWholeFile(file + ".rgb", out.View());
    }
    return 0;
}
