// Names that one file may give for another, none of which may be opened: each leads out of the
// folder that it is joined to, or to a device. Those that lead back into the folder, to `file`,
// would open it when nothing refused them.
#pragma once

#include <string>
#include <vector>

// `folder` is a full path with a backslash at its end.
inline std::vector<std::string> NamesOutside(const std::string& folder, const std::string& file) {
    const size_t last = folder.find_last_of('\\', folder.size() - 2) + 1;
    const std::string own = folder.substr(last, folder.size() - last - 1);
    const std::string root = folder.substr(folder.find('\\'));
    return {
        "..\\" + own + "\\" + file,
        "../" + own + "/" + file,
        "a\\..\\..\\" + own + "\\" + file,
        ".\\..\\" + own + "\\" + file,
        ". .\\" + own + "\\..\\..\\" + own + "\\" + file,
        folder + file,
        root + file,
        "\\\\?\\" + folder + file,
        "\\\\.\\" + folder + file,
        "\\\\server\\share\\" + file,
        folder.substr(0, 2) + file,
        file + ":stream",
        "CON",
        "nul.T14",
        "sub\\Aux",
        "COM1",
        "lpt9.dbf",
        "CONIN$",
        file + "\\",
        "",
        "a\tb",
        // Devices with a superscript digit, in code page 1252.
        "COM\xb9",
        "LPT\xb2.T14",
        "COM\xb9.T14",
        "sub\\lpt\xb3 .x",
    };
}
