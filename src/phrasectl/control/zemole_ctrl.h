// CZEMOLECtrl: the control that the host creates. It owns the texts, the menu of the current
// context and the modeless dialog. include/zemole.h describes its methods and events.
#pragma once

#include <bitset>
#include <string>

#include "phrasectl/data/context.h"
#include "phrasectl/data/table_draft.h"
#include "phrasectl/dialogs/insert_phrases_dlg.h"
#include "winkit/ole/ole_control.h"

class CZEMOLECtrl final : public COleControl, private PhraseDialogOwner {
public:
    static const OleClass InitFactory;

    CZEMOLECtrl();

private:
    // While one lives the dialog counts as open: messages get through, and the host must not
    // change the folders or the menu under the work in progress.
    class BusyScope : winkit::Pinned {
    public:
        explicit BusyScope(CZEMOLECtrl& control) : depth_(++control.m_nBusy) {}
        ~BusyScope() { --depth_; }

    private:
        int& depth_;
    };

    ~CZEMOLECtrl() override;

    // The dispatch methods.
    bool SetZEMDirectory(const std::string& folder);
    bool RunWordloom(short type);
    bool SetTWDirectory(const std::string& folder);
    void InitFL(long options);
    bool PreTranslateDlgMessage(IUnknown* message);
    bool EncryptDatabase(const std::string& table);
    bool SetContext(long context);
    bool SetReplaceText(short index, const std::string& text);
    void SetPosWindow(long window);
    void SetSelection(short section, short title);
    void SetSendOnClickNotify(bool send) { m_bSendOnClick = send; }
    bool GetSendOnClickNotify() { return m_bSendOnClick; }
    std::string GetReplaceText(short index) { return m_texts.replace.Get(index); }
    void AboutBox() {}

    // COleControl
    HRESULT Dispatch(DISPID member, DispatchCall& call) override;
    void OnDraw(HDC dc, const RECT& bounds) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // PhraseDialogOwner
    IUnknown* OwnerObject() override { return Identity(); }
    void SendInsertString(const std::string& text) override;
    void SendSecondarySel(int section, int title, const std::string& sectionText,
                          const std::string& titleText) override;
    void OnPhraseDialogClosed() override;
    bool PhraseFileExists(const std::string& folder, const std::string& fileName,
                          bool showMessage) override;
    void PreparePhraseTable(const std::string& table) override;
    bool IsEnciphering() const override { return m_bEnciphering; }

    // The events.
    void FireInsertString(const std::string& text);
    void FireOnClick();
    void FireOnSecondarySel(short section, short title, const std::string& sectionText,
                            const std::string& titleText);

    bool IsDialogOpen() const { return m_nBusy > 0 || m_dlgInsert.Exists(); }
    const CWnd& OpenDialog() const { return m_pModalDlg ? *m_pModalDlg : m_dlgInsert; }
    void OnButtonClicked();
    void ApplyPendingSelection();
    bool RunInsertAll();
    HWND DialogParent() const;
    void PassTextsToDialogs();

    // The phrase database (zemole_ctrl_database.cpp).
    bool LoadUiTexts();
    bool LoadPhraseMenu();
    void LoadParentMenu(int32_t parent);
    bool ReadMenu(bool showMessage);
    template <class Read>
    bool ReadTable(const std::string& table, bool showMessage, Read read);
    DbError EncipherWithProgress(const std::string& table, TableDraft& draft);
    void ReportFailure(const std::string& table, DbError error);
    std::string TablePath(const std::string& table) const;

    // The state files (zemole_ctrl_state.cpp).
    bool LoadStateFile(std::string_view stub, int32_t context, CStickyMenuData& data);
    bool SaveStateFile(std::string_view stub, int32_t context, CStickyMenuData& data);
    ReplaceTexts StoredReplaceTexts() const;
    bool SaveParentStateFile(int32_t parent, const CStickyMenuData& data) const;
    void RestoreState();
    void SaveState();
    void SaveSharedSection();

    CPhraseMenuData m_menu;
    CPhraseTextSet m_texts;
    CInsertPhrasesDlg m_dlgInsert;
    CInsertPhrasesDlg* m_pModalDlg = nullptr;  // During a modal run.
    std::string m_strPhraseFolder;
    int32_t m_lContext = kNoContext;
    bool m_bSkinReady = false;  // This control started the skin, and so must stop it.
    int m_nPendingSection = -1;
    int m_nPendingTitle = -1;
    bool m_bSendOnClick = false;
    bool m_bDialogUsed = false;  // There is state to save.
    int m_nBusy = 0;
    bool m_bEnciphering = false;  // Messages are being let through; the open dialog takes no input.
    // By index: the replace texts that the host has set since SetContext. Stored ones yield to
    // them.
    std::bitset<ReplaceTexts::kLast + 1> m_hostTexts;
};
