// The modeless window that shows while "Find Occupation" searches. The user cannot close it.
#pragma once

#include <string>

#include "winkit/controls.h"
#include "winkit/dialog.h"

class CSearchProgressDlg final : public CDialog {
public:
    CSearchProgressDlg();

    // For the first and the second half of the bar. Set them before the window is created.
    void SetPhaseTexts(const std::string& first, const std::string& second);

    // Starts again at step 0.
    void SetTotal(int total);

    // Moves the bar, though no more often than the eye can follow. A step past the total closes the
    // window instead, once the bar shows the step before. Every few steps it lets messages through,
    // which is all that keeps the picture moving. The window may be gone after that, and further
    // steps do no harm.
    void StepTo(int step);

private:
    enum class Phase { kFirst, kSecond };

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override {}
    void OnCancel() override {}

    void MoveBar(int step);
    void Finish();
    void EnterPhase(Phase phase);
    bool PumpsAt(int step) const;

    CProgressCtrl bar_;
    std::string firstText_;
    std::string secondText_;
    Phase phase_ = Phase::kFirst;
    int total_ = 0;
    DWORD lastMove_ = 0;
    int lastStep_ = 0;
    bool shownStep_ = true;  // Whether the bar shows lastStep_.
};
