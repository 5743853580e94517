/*
 * Holds one window, both libraries and a current control, and offers a weighted random choice of
 * calls on them. ChooseCall only picks a row; its caller makes the call through the member pointer
 * and has the name to report. Random choices come from the shared Dice, so their order depends on
 * its seed and on everyone else who draws from it. Results are mostly ignored, since failing calls
 * are part of the mix.
 */
#include "random_host.h"

namespace {

constexpr int kMostMatches = 500;
constexpr char kMissingFolder[] = "C:\\nowhere\\";

}  // namespace

// The window and the libraries are ready before the body runs, as their members initialize
// themselves. ReplaceControl then makes the first control.
RandomHost::RandomHost(Dice& dice, const std::string& folder, std::function<void()> onEvent)
    : dice_(dice), folder_(folder), onEvent_(std::move(onEvent)) {
    Encyclopedia().Initialize(Window(), CString(folder_.c_str()));
    ReplaceControl();
}

const RandomHost::Call& RandomHost::ChooseCall() {
    using Self = RandomHost;
    // The weights add up to 94, so RunWordloom comes 12 times in 94 and a wrong folder once. The
    // table is static because a reference to a row is returned.
    static constexpr Call kCalls[] = {
        {4, "DOTInitialize", &Self::Initialize},
        {12, "DOTDialogModeless", &Self::ShowEncyclopedia},
        {6, "DOTFreeSearch", &Self::Search},
        {8, "DOTFetchSearchResults", &Self::Fetch},
        {3, "DOTCleanup", &Self::CleanUp},
        {6, "ProcessDOTDllIdle", &Self::Idle},
        {6, "InitFL and folders", &Self::StartControl},
        {12, "RunWordloom", &Self::RunModeless},
        {4, "RunWordloom for all", &Self::RunInsertAll},
        {2, "SetContext", &Self::SetContext},
        {1, "a wrong folder", &Self::SetWrongFolder},
        {8, "SetReplaceText", &Self::SetReplaceText},
        {8, "options", &Self::SetOptions},
        {2, "EncryptDatabase", &Self::Encrypt},
        {3, "DoVerb", &Self::DoVerb},
        {3, "a broadcast", &Self::Broadcast},
        {4, "a new control", &Self::ReplaceControl},
        {2, "a new window", &Self::ReplaceWindow},
    };
    return dice_.Weighted(kCalls);
}

void RandomHost::Initialize() {
    const HWND parent = dice_.OneIn(4) ? nullptr : Window();
    Encyclopedia().Initialize(parent, CString(dice_.OneIn(6) ? kMissingFolder : folder_.c_str()));
}

void RandomHost::ShowEncyclopedia() {
    // A failed opening gets one new Initialize and one more try. That Initialize may itself choose
    // the missing folder, so the second try may fail too.
    if (Encyclopedia().DialogModeless()) return;
    Initialize();
    Encyclopedia().DialogModeless();
}

void RandomHost::Search() {
    const char* const query = dice_.From(kQueries);
    Encyclopedia().FreeSearch(query, dice_.OneIn(2));
}

void RandomHost::Fetch() {
    // A fresh search comes first, so the fetch follows a query chosen just now.
    Search();
    Encyclopedia().Fetch(dice_.OneIn(5) ? 1 : kMostMatches);
}

void RandomHost::StartControl() {
    Control().Call(DISPID_ZEMOLE_INITFL, dice_.OneIn(5) ? long{dice_.Between(0, 15)} : 0L);
    Control().Ask(DISPID_ZEMOLE_SETZEMDIRECTORY, folder_);
    Control().Ask(DISPID_ZEMOLE_SETTWDIRECTORY, folder_);
    Control().SetContext(1);
}

// Repeated values act as weights: 1 comes up twice in seven.
void RandomHost::SetContext() { Control().SetContext(dice_.From({1, 1, 0, 2, 101, 102, -1})); }

void RandomHost::SetWrongFolder() {
    Control().Ask(dice_.From({DISPID_ZEMOLE_SETZEMDIRECTORY, DISPID_ZEMOLE_SETTWDIRECTORY}),
                  std::string(kMissingFolder));
}

void RandomHost::SetReplaceText() {
    const short index = dice_.From<short>({1, 1, 1, 0, 9, 10});
    const std::string text = dice_.From({"Alex", "", "%1 & %2"});
    Control().SetReplaceText(index, text);
}

void RandomHost::SetOptions() {
    const auto section = static_cast<short>(dice_.Between(-1, 5));
    Control().SetSelection(section, static_cast<short>(dice_.Between(-1, 4)));
    // Without a focus window this passes 0, like the other branch.
    Control().Call(DISPID_ZEMOLE_SETPOSWINDOW, dice_.OneIn(2) ? HandleToLong(GetFocus()) : 0L);
    Control().Call(DISPID_ZEMOLE_SETSENDONCLICKNOTIFY, dice_.OneIn(3));
}

void RandomHost::Encrypt() {
    Control().Ask(DISPID_ZEMOLE_ENCRYPTDATABASE,
                  std::string(dice_.OneIn(4) ? "Missing" : SampleSetting::kSpareTable));
}

void RandomHost::DoVerb() {
    if (!container_) return;
    container_->DoVerb(
        dice_.From({OLEIVERB_HIDE, OLEIVERB_SHOW, OLEIVERB_UIACTIVATE, OLEIVERB_INPLACEACTIVATE}));
}

void RandomHost::Broadcast() {
    if (!container_ || !container_->Window()) return;
    // Sent to this one window and not to HWND_BROADCAST, so other programs are left alone.
    SendMessageA(container_->Button(),
                 dice_.From<UINT>(
                     {WM_DISPLAYCHANGE, WM_SETTINGCHANGE, WM_PALETTECHANGED, WM_QUERYNEWPALETTE}),
                 0, 0);
}

// Some hosts do not embed the control.
void RandomHost::ReplaceControl() {
    // The container goes before its control is released. The list is empty only on the call from
    // the constructor.
    container_.reset();
    if (!controls_.empty()) Control().Release();
    controls_.emplace_back(libraries_.NewControl().Get());
    // Connected before embedding and starting, so events raised during those steps are heard.
    Control().OnEvent([this](DISPID) { onEvent_(); });
    if (!dice_.OneIn(4))
        container_ =
            std::make_unique<ControlContainer>(Window(), Control().Object(), RECT{10, 10, 110, 40});
    StartControl();
}

// Every window of the libraries goes with its owner, whatever it is in the middle of.
void RandomHost::ReplaceWindow() {
    // After the swap `next` holds the old window and destroys it on return. Window() already gives
    // the new one by then, so code that runs during the destruction finds a living host.
    std::unique_ptr<HostWindow> next = std::make_unique<HostWindow>();
    window_.swap(next);
}
