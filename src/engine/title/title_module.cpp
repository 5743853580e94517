/*
 * Loads the library behind a window class. The title's alias records are asked first, and the
 * class name itself serves when they name nothing or their module does not load. Either name goes
 * through LoadWithExtensions, which leans on the status from TitleLoadLibrary to decide whether
 * another ending is worth trying.
 */
#include "engine/title/title_module.h"

#include "engine/common/ascii.h"
#include "engine/common/folder_name.h"
#include "engine/title/title_record.h"

namespace {

constexpr size_t kMaxAliasRecordSize = 511;

// Empty when no alias names a module for the class.
std::string AliasedModule(const SystemFile& system, std::string_view className) {
    // The first record whose class matches wins. Its strings are the class, two that are skipped,
    // and the module.
    for (const ByteSpan record : system.Find(kTagModuleAlias)) {
        ByteReader in(record.first(std::min(record.size(), kMaxAliasRecordSize)));
        if (!EqualsIgnoringCase(in.CString(), className)) continue;
        in.CString();
        in.CString();
        const std::string_view module = AsText(in.Rest());
        return std::string(module.substr(0, module.find('\0')));
    }
    return {};
}

// The name comes from the title, so a path in it could lead anywhere: such a name is not found.
void* LoadWithExtensions(std::string_view name, Status& code) {
    code = kFsNotFound;
    if (!StaysInFolder(name)) return nullptr;
    for (const char* extension : {"", ".DLL", ".EXE"}) {
        void* module = TitleLoadLibrary(std::string(name) + extension, code);
        // Success ends the trials, but so does running out of memory, which another ending would
        // not cure.
        if (code != kFsNotFound) return module;
    }
    return nullptr;
}

}  // namespace

void* TitleLoadModule(TitleRecord* title, std::string_view className, Status& code) {
    if (!TitleIsValid(title) || className.empty()) {
        code = kErrBadArgument;
        return nullptr;
    }
    const std::string alias = AliasedModule(title->system, className);
    void* module = alias.empty() ? nullptr : LoadWithExtensions(alias, code);
    // A second round overwrites the code of the first, so the caller sees the status of the class
    // name's attempt.
    return module ? module : LoadWithExtensions(className, code);
}

void* TitleLoadLibrary(const std::string& fileName, Status& code) {
    const OsModule module = OsLoadModule(fileName);
    if (module) {
        code = kOk;
    } else {
        // Folding the other loader errors into this one code is what keeps LoadWithExtensions
        // trying.
        code = OsLastError() == OsError::kOutOfMemory ? kErrOutOfMemory : kFsNotFound;
    }
    return module;
}
