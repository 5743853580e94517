// How the control keeps what the user chose in each context. Failures are silent: without its
// memory the dialog merely starts afresh.

#include "phrasectl/control/zemole_ctrl.h"
#include "phrasectl/data/state_file.h"
#include "winkit/cursor.h"

namespace {

constexpr std::string_view kStateStub = "Folio60Stub";
// The section of a sub-context that shares its job titles with a section of the parent.
constexpr int kSharedSection = 0;

}  // namespace

bool CZEMOLECtrl::LoadStateFile(std::string_view stub, int32_t context, CStickyMenuData& data) {
    data.SetReplaceTexts(StoredReplaceTexts());  // An older file has none, and leaves these.
    if (!PhraseStateFile(stub, context).Load(data)) return false;
    for (int i = ReplaceTexts::kFirst; i <= ReplaceTexts::kLast; ++i)
        if (!m_hostTexts[i]) m_texts.replace.Set(i, data.GetReplaceTexts().Get(i));
    PassTextsToDialogs();
    return true;
}

bool CZEMOLECtrl::SaveStateFile(std::string_view stub, int32_t context, CStickyMenuData& data) {
    if (!m_bDialogUsed) return true;
    data.SetReplaceTexts(m_texts.replace);
    return PhraseStateFile(stub, context).Save(data);
}

// The texts that the host has set since SetContext belong to the current context alone.
ReplaceTexts CZEMOLECtrl::StoredReplaceTexts() const {
    ReplaceTexts texts = m_texts.replace;
    for (int i = ReplaceTexts::kFirst; i <= ReplaceTexts::kLast; ++i)
        if (m_hostTexts[i]) texts.Set(i, "");
    return texts;
}

// A parent's file, rewritten for the sub-context that shares a section with it. It keeps the
// replace texts that it was read with.
bool CZEMOLECtrl::SaveParentStateFile(int32_t parent, const CStickyMenuData& data) const {
    return PhraseStateFile(kStateStub, parent).Save(data);
}

void CZEMOLECtrl::RestoreState() {
    const winkit::WaitCursor wait;
    CStickyMenuData& sticky = m_menu.Sticky();
    LoadStateFile(kStateStub, m_lContext, sticky);
    sticky.GrowTo(m_menu.GetSectionCount());

    CStickyMenuData parent;
    if (IsSubContext(m_lContext) && LoadStateFile(kStateStub, ParentContext(m_lContext), parent)) {
        sticky.CopySection(kSharedSection, parent, ChildIndex(m_lContext));
        sticky.SetKeyWords(parent.GetKeyWords());
    }
}

void CZEMOLECtrl::SaveState() {
    if (!m_bDialogUsed) return;
    const winkit::WaitCursor wait;
    if (IsSubContext(m_lContext)) SaveSharedSection();
    SaveStateFile(kStateStub, m_lContext, m_menu.Sticky());
}

void CZEMOLECtrl::SaveSharedSection() {
    const int32_t parentContext = ParentContext(m_lContext);
    CStickyMenuData parent;
    parent.SetReplaceTexts(StoredReplaceTexts());
    if (!PhraseStateFile(kStateStub, parentContext).Load(parent)) return;
    parent.CopySection(ChildIndex(m_lContext), m_menu.Sticky(), kSharedSection);
    parent.SetKeyWords(m_menu.Sticky().GetKeyWords());
    SaveParentStateFile(parentContext, parent);
}
