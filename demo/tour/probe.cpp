// The tour's eyes: answers questions about the windows on the desktop, one for each line of input.
// It never acts on them. The fields of a question are separated by '|':
//
//   place|CAPTION|ID          "ok LEFT TOP RIGHT BOTTOM" of that control, or of the window for ID 0
//   shows|CAPTION|ID|TEXT     "ok" once the control's text or one of its lines holds TEXT
//   gone|CAPTION              "ok" once no such window shows
//
// When the answer is still no after some seconds, it is "no" and what was seen instead.
#include <windows.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr DWORD kPatienceMilliseconds = 20'000;

struct Question {
    std::string verb, caption, id, text;
};

Question Parse(const std::string& line) {
    Question question;
    std::istringstream in(line);
    for (std::string* field : {&question.verb, &question.caption, &question.id, &question.text})
        std::getline(in, *field, '|');
    return question;
}

std::string Ask(HWND window, UINT message, WPARAM wParam) {
    // Only wide texts travel between processes unharmed. The tour asks about ASCII alone.
    wchar_t text[4096] = L"";
    SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(text));
    return {text, text + lstrlenW(text)};
}

// A combo box shows only its choice; a list box shows all of its lines.
std::string TextOf(HWND control) {
    char className[32] = "";
    GetClassNameA(control, className, sizeof className);
    if (lstrcmpiA(className, "ComboBox") == 0)
        return Ask(control, CB_GETLBTEXT, SendMessageA(control, CB_GETCURSEL, 0, 0));
    if (lstrcmpiA(className, "ListBox") != 0) return Ask(control, WM_GETTEXT, 4096);
    std::string lines;
    for (int line = 0; line < SendMessageA(control, LB_GETCOUNT, 0, 0); ++line)
        lines += Ask(control, LB_GETTEXT, line) + '\n';
    return lines;
}

std::string Answer(const Question& question) {
    const HWND window = FindWindowA(nullptr, question.caption.c_str());
    const bool shown = IsWindowVisible(window);
    if (question.verb == "gone") return shown ? "no it still shows" : "ok";
    if (!shown) return "no such window";
    const HWND control = question.id == "0" ? window : GetDlgItem(window, std::stoi(question.id));
    if (!control || !IsWindowEnabled(control)) return "no such control, or it is disabled";

    if (question.verb == "place") {
        RECT rect;
        GetWindowRect(control, &rect);
        std::string answer = "ok";
        for (const LONG side : {rect.left, rect.top, rect.right, rect.bottom})
            answer += ' ' + std::to_string(side);
        return answer;
    }
    std::string text = TextOf(control);
    std::erase(text, '\r');
    std::replace(text.begin(), text.end(), '\n', '/');
    return text.find(question.text) != std::string::npos ? "ok" : "no it shows: " + text;
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        const Question question = Parse(line);
        const DWORD start = GetTickCount();
        std::string answer = Answer(question);
        while (!answer.starts_with("ok") && GetTickCount() - start < kPatienceMilliseconds) {
            Sleep(50);
            answer = Answer(question);
        }
        std::cout << answer << std::endl;
    }
}
