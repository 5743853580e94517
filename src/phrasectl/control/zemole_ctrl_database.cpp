// The control's work on the phrase database, and what it tells the user when that fails.

#include "engine/common/folder_name.h"
#include "phrasectl/control/zemole_ctrl.h"
#include "phrasectl/data/files.h"
#include "phrasectl/data/menu_tables.h"
#include "phrasectl/dialogs/encrypt_progress_dlg.h"
#include "skin/message_box.h"
#include "winkit/cursor.h"
#include "winkit/guard.h"
#include "winkit/message_loop.h"

namespace {

constexpr char kPlainTableMark[] = "__";
constexpr char kNewLine[] = "\r\n";

// For as long as it lives, `flag` is set and `window` takes no input from the user.
class HoldScope : winkit::Pinned {
public:
    HoldScope(bool& flag, HWND window)
        : flag_(flag), window_(IsWindowEnabled(window) ? window : nullptr) {
        flag_ = true;
        if (window_) EnableWindow(window_, FALSE);
    }
    ~HoldScope() {
        if (IsWindow(window_)) EnableWindow(window_, TRUE);
        flag_ = false;
    }

private:
    bool& flag_;
    HWND window_;
};

}  // namespace

std::string CZEMOLECtrl::TablePath(const std::string& table) const {
    return WithTrailingBackslash(m_strPhraseFolder) + table;
}

bool CZEMOLECtrl::PhraseFileExists(const std::string& folder, const std::string& fileName,
                                   bool showMessage) {
    const std::string path = WithTrailingBackslash(folder) + fileName;
    if (StaysInFolder(fileName) && FileExists(path)) return true;
    if (showMessage) SubMessageBox((m_texts[UiText::kDatabaseError] + kNewLine + path).c_str());
    return false;
}

void CZEMOLECtrl::ReportFailure(const std::string& table, DbError error) {
    if (error == DbError::kNone) return;
    const std::string text = m_texts[UiText::kDatabaseError] + kNewLine + TablePath(table) +
                             kTableExtension + kNewLine + DbErrorText(error);
    SubMessageBox(text.c_str());
}

// `read` takes the table's path and gives a DbError.
template <class Read>
bool CZEMOLECtrl::ReadTable(const std::string& table, bool showMessage, Read read) {
    if (!PhraseFileExists(m_strPhraseFolder, table + kTableExtension, showMessage)) return false;
    const winkit::WaitCursor wait;
    const DbError error = read(TablePath(table));
    if (showMessage) ReportFailure(table, error);
    return error == DbError::kNone;
}

bool CZEMOLECtrl::LoadUiTexts() {
    const bool loaded = ReadTable(kTextTable, true, [this](const std::string& path) {
        return ReadUiTexts(path, m_lContext, m_texts.ui);
    });
    if (loaded) PassTextsToDialogs();
    return loaded;
}

bool CZEMOLECtrl::LoadPhraseMenu() {
    SaveState();
    m_bDialogUsed = false;  // Loading resets the sticky data, which must not be saved like that.
    if (m_lContext == kNoContext) return false;
    if (IsSubContext(m_lContext)) LoadParentMenu(ParentContext(m_lContext));
    return ReadMenu(true);
}

// Makes sure that the parent has a state file with all its sections, for the child to share one.
// It fails silently, because the child's own menu comes from the same tables.
void CZEMOLECtrl::LoadParentMenu(int32_t parent) {
    const int32_t child = std::exchange(m_lContext, parent);
    if (winkit::Guarded(false, [this] { return ReadMenu(false); }))
        SaveParentStateFile(parent, m_menu.Sticky());
    m_lContext = child;
}

bool CZEMOLECtrl::ReadMenu(bool showMessage) {
    const auto readInto = [&](const char* table, auto* reader) {
        return ReadTable(table, showMessage,
                         [&](const std::string& path) { return reader(path, m_lContext, m_menu); });
    };
    m_menu.Clear();
    const bool loaded = readInto(kSectionTable, ReadSections) && m_menu.GetSectionCount() > 0 &&
                        readInto(kSubListTable, ReadSubLists);
    if (loaded) RestoreState();
    return loaded;
}

bool CZEMOLECtrl::EncryptDatabase(const std::string& table) {
    if (m_bEnciphering) return false;
    const BusyScope busy(*this);
    if (!PhraseFileExists(m_strPhraseFolder, table + kTableExtension, true)) return false;
    TableDraft draft(TablePath(table));
    DbError error = draft.CopyOriginal();
    if (error == DbError::kNone) error = EncipherWithProgress(table, draft);
    ReportFailure(table, error);
    return error == DbError::kNone;
}

void CZEMOLECtrl::PreparePhraseTable(const std::string& table) {
    const std::string plainTable = table + kPlainTableMark;
    const auto exists = [this](const std::string& name) {
        return PhraseFileExists(m_strPhraseFolder, name + kTableExtension, false);
    };
    if (m_bEnciphering || !StaysInFolder(table) || exists(table) || !exists(plainTable)) return;

    const BusyScope busy(*this);
    TableDraft draft(TablePath(table));
    if (const auto failed = draft.CopyFrom(TablePath(plainTable))) {
        SubMessageBox((failed->source + kNewLine + failed->target).c_str(),
                      "Could not issue shell command");
        return;
    }
    ReportFailure(plainTable, EncipherWithProgress(table, draft));
}

// The open dialog takes its input back before the progress window goes, so that it becomes the
// active window again.
DbError CZEMOLECtrl::EncipherWithProgress(const std::string& table, TableDraft& draft) {
    const winkit::WaitCursor wait;
    const HWND dialog = OpenDialog().Exists() ? OpenDialog().Handle() : nullptr;
    CEncryptProgressDlg progress;
    progress.SetStatus(table);
    progress.Create(dialog ? dialog : DialogParent());
    progress.Show();
    progress.Focus();

    const DbError error = [&] {
        const HoldScope hold(m_bEnciphering, dialog);
        const DbError enciphered = draft.Encipher([&](int percent) {
            progress.SetProgress(percent);
            winkit::PumpOneMessage();
        });
        return enciphered == DbError::kNone ? draft.Commit() : enciphered;
    }();
    m_dlgInsert.ResumeHeldFill();
    if (m_pModalDlg) m_pModalDlg->ResumeHeldFill();
    return error;
}
