#include "phrasectl/occupation/search_progress_dlg.h"

#include "phrasectl/art/art_ids.h"
#include "phrasectl/common/picture_panel.h"
#include "phrasectl/common/resource.h"
#include "skin/objects/attach.h"
#include "winkit/cursor.h"
#include "winkit/message_loop.h"

namespace {

constexpr int kInitialRange = 100;
constexpr DWORD kMillisecondsBetweenMoves = 50;

// Runs longer than kLongRun let messages through less often than shorter ones.
constexpr int kLongRun = 500;
constexpr int kLongRunPumpSteps = 15;
constexpr int kShortRunPumpSteps = 5;

constexpr SubRectProps kAnimation{.nBmpXDim = 3,
                                  .nBmpYDim = 4,
                                  .nFrameCount = 12,
                                  .nStillFrame = 0,
                                  .dwFramePeriod = 10,
                                  .nAnimateOn = kAnimateAlways};

}  // namespace

CSearchProgressDlg::CSearchProgressDlg() : CDialog(IDD_SEARCH_PROGRESS) {}

void CSearchProgressDlg::SetPhaseTexts(const std::string& first, const std::string& second) {
    firstText_ = first;
    secondText_ = second;
}

void CSearchProgressDlg::SetTotal(int total) {
    total_ = total;
    // Even a range that it has already makes the bar repaint.
    if (bar_.Send(PBM_GETRANGE, FALSE) != total) bar_.SetRange(0, total);
    StepTo(0);
}

void CSearchProgressDlg::StepTo(int step) {
    if (step > total_) return Finish();
    MoveBar(step);
    if (step == 0)
        EnterPhase(Phase::kFirst);
    else if (phase_ == Phase::kFirst && step > total_ / 2)
        EnterPhase(Phase::kSecond);

    if (PumpsAt(step) && winkit::PumpPendingMessages()) winkit::WaitCursor::Restore();
}

bool CSearchProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SubSkinDialogControls(Handle(), 0, true);
    AttachPicturePanel(Item(IDC_SEARCH_ANIMATION), IDB_SEARCH_ANIMATION, kAnimation);
    bar_.SetRange(0, kInitialRange);
    bar_.SetPos(0);
    EnterPhase(Phase::kFirst);
    return true;
}

void CSearchProgressDlg::DoDataExchange(CDataExchange& exchange) {
    exchange.Control(IDC_PROGRESS_BAR, bar_);
}

// The bar repaints at every move, and a thousand of those take far longer than the search.
void CSearchProgressDlg::MoveBar(int step) {
    shownStep_ = step == 0 || GetTickCount() - lastMove_ >= kMillisecondsBetweenMoves;
    lastStep_ = step;
    if (!shownStep_) return;
    bar_.SetPos(step);
    lastMove_ = GetTickCount();
}

// A last step that came too soon after the one before is shown all the same, so that the user sees
// the bar reach its end.
void CSearchProgressDlg::Finish() {
    if (!shownStep_) {
        bar_.SetPos(lastStep_);
        UpdateWindow(bar_.Handle());
        shownStep_ = true;
    }
    EndDialog(IDOK);
}

void CSearchProgressDlg::EnterPhase(Phase phase) {
    phase_ = phase;
    SetItemText(IDC_SEARCH_STATUS, phase == Phase::kFirst ? firstText_ : secondText_);
}

bool CSearchProgressDlg::PumpsAt(int step) const {
    return (total_ > kLongRun && step % kLongRunPumpSteps == 0) ||
           (total_ < kLongRun && step % kShortRunPumpSteps == 0);
}
