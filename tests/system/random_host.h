// A host that calls both libraries at random, with whatever the public headers allow at any time.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "dice.h"
#include "sample_host.h"

class RandomHost {
public:
    struct Call {
        int weight;
        const char* name;
        void (RandomHost::*make)();
    };

    // `onEvent` runs inside every event of the control.
    RandomHost(Dice& dice, const std::string& folder, std::function<void()> onEvent);

    const Call& ChooseCall();
    HWND Window() const { return window_->Handle(); }

private:
    void Initialize();
    void ShowEncyclopedia();
    void Search();
    void Fetch();
    void CleanUp() { Encyclopedia().Cleanup(); }
    void Idle() { Encyclopedia().Idle(); }

    void StartControl();
    void RunModeless() { Control().Run(ZEMOLE_RUN_MODELESS); }
    void RunInsertAll() { Control().Run(ZEMOLE_RUN_INSERT_ALL); }
    void SetContext();
    void SetWrongFolder();
    void SetReplaceText();
    void SetOptions();
    void Encrypt();
    void DoVerb();
    void Broadcast();
    void ReplaceControl();
    void ReplaceWindow();

    const EncyclopediaLibrary& Encyclopedia() const { return libraries_.encyclopedia; }
    PhraseControl& Control() { return controls_.back(); }

    Dice& dice_;
    const std::string folder_;
    const std::function<void()> onEvent_;
    std::unique_ptr<HostWindow> window_ = std::make_unique<HostWindow>();
    LoadedLibraries libraries_;
    // All but the last are released. They stay because a call through one may still be running.
    std::list<PhraseControl> controls_;
    std::unique_ptr<ControlContainer> container_;
};
