// Vocapane32.DLL: the Occupational Encyclopedia window, and a search of it without a window.
// This header is all that a host includes, in C or C++, with any compiler for 32-bit Windows. It
// links with the import library libVocapane32.dll.a (MinGW), or with one made from Vocapane32.def
// by its own toolchain's tool; or it loads the DLL by hand.
//
// Calling order, always from the host's user-interface thread:
//
//   DOTInitialize(mainWindow, CString("C:\\Data\\"));   once, and again after DOTCleanup
//   DOTDialogModeless();                                whenever the user asks for the window
//   DOTFreeSearch, then DOTFetchSearchResults           whenever the host wants matches
//   DOTCleanup();                                       before the library is unloaded
//
// The host's message loop serves the library's windows:
//
//   for (MSG message;;) {
//       if (!PeekMessage(&message, NULL, 0, 0, PM_NOREMOVE)) ProcessDOTDllIdle();
//       if (GetMessage(&message, NULL, 0, 0) <= 0) break;
//       if (FilterDOTDllMsg(&message)) continue;
//       TranslateMessage(&message);
//       DispatchMessage(&message);
//   }
//
// No call throws. A host that loads the library by hand finds each call under its plain name, with
// the type decltype(&DOTInitialize) and so on.
//
// From C, a string crosses as the CStringArgument below, which is what a CString is made of. One
// passed by value, to DOTInitialize, belongs to the library, which frees its text with HeapFree:
// copy the text into a block from HeapAlloc(GetProcessHeap(), 0, size) and pass that. One passed
// by address, to DOTFreeSearch, stays the host's, in any memory, and must not be NULL. A NULL text
// is the empty string.
#ifndef VOCAPANE_H
#define VOCAPANE_H

#include <windows.h>

#include <string.h>

// A CString that is passed by value: one pointer on the stack, whatever the compiler's rules for
// classes are. The function that receives it frees the text.
typedef struct CStringArgument {
    char* text;
} CStringArgument;

#ifdef __cplusplus

// The string that host and library share: one pointer to ANSI text on the process heap, or null.
// It is empty when there was no memory for its text.
class CString {
public:
    CString(const char* text = "") : text_(Duplicate(text)) {}
    CString(const CString& other) : text_(Duplicate(other.text_)) {}
    explicit CString(CStringArgument received) : text_(received.text) {}
    ~CString() {
        if (text_) HeapFree(GetProcessHeap(), 0, text_);
    }

    CString& operator=(CString other) {
        char* const old = text_;
        text_ = other.text_;
        other.text_ = old;
        return *this;
    }

    const char* GetString() const { return text_ ? text_ : ""; }

    // A copy for the library to free; the host's string stays as it is.
    operator CStringArgument() const { return {Duplicate(text_)}; }

private:
    static char* Duplicate(const char* text) {
        if (!text || !*text) return nullptr;
        const size_t size = strlen(text) + 1;
        void* const copy = HeapAlloc(GetProcessHeap(), 0, size);
        return copy ? static_cast<char*>(memcpy(copy, text, size)) : nullptr;
    }

    char* text_;
};

static_assert(sizeof(CString) == sizeof(char*), "CString crosses to the library as one pointer");

// In C++ a new entry starts empty.
#define VOCAPANE_EMPTY = {}
#else
#define VOCAPANE_EMPTY
#endif  // __cplusplus

// One match. Both texts end with a NUL.
typedef struct DOTSearchResult {
    char title[128] VOCAPANE_EMPTY;
    char context[128] VOCAPANE_EMPTY;  // The name of the topic within its title file.
    // The context read as a decimal number: the occupation code. 0 for a page that is no
    // occupation: the contents from A to Z, or the page of an industry.
    int number VOCAPANE_EMPTY;
} DOTSearchResult;

// The host allocates and owns the entries.
typedef struct DOTSearchResults {
    int capacity;
    DOTSearchResult* entries;
} DOTSearchResults;

#undef VOCAPANE_EMPTY

#ifdef __cplusplus
static_assert(sizeof(DOTSearchResult) == 260, "DOTSearchResult must not be padded");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(DOTSearchResult) == 260, "DOTSearchResult must not be padded");
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Opens DOTDAT01.T14 to DOTDAT03.T14 in `folder`, a CString that must end with a backslash: the
// file names are joined straight on, so C:\Data stands for the file C:\DataDOTDAT01.T14. `parent`
// will own the window. Returns 1, or 0 after two message boxes without an owner: "Could not open
// file" with the path of the title that failed, then "Problem with DOT initialization". A second
// call with the same parent changes nothing; one with another parent starts afresh.
int __cdecl DOTInitialize(HWND parent, CStringArgument folder);

// Opens the encyclopedia window, or brings it forward. Returns 1, or 0 when the library is not
// initialised or the window cannot be created. Its help comes from DOTDAT04.T14.
int __cdecl DOTDialogModeless(void);

// Searches the pages of DOTDAT01.T14 and returns the number of matches kept, at most 500. Most
// pages are occupations, but the contents and the pages of the industries can match as well: their
// entries have the number 0, so a host that wants only occupations skips those.
//
// The query: words, joined by AND when `allWords` is TRUE and by OR when it is FALSE, unless an
// operator stands between them. AND, OR, NOT, NEAR and THRU, in any letter case, join the words or
// brackets on either side of them. They all bind alike, from the left: `teacher OR paramedic AND
// nurse` is `(teacher OR paramedic) AND nurse`. "Quotes" make a phrase.
// - NOT is "this but not that": `nurse NOT paramedic` finds the nurses' pages without paramedics.
// - `nurse NEAR patients` finds the pages where the two words stand at most 8 words apart, in
//   either order: with at most seven words between them.
// - `nurse THRU patient` is one word that matches every word from the first to the second in
//   alphabetical order, whichever is written first; both must be words without wildcards.
//
// Each word of the query, a wildcard one too, goes through the title's word breaker before it is
// matched, and the title indexes words by their stems: `nurse`, `nurses` and `nursing` all find the
// same pages. In a wildcard word, * stands for any letters and ? for one, and the breaker stems the
// pattern as it would a word, before it is matched against the stems:
// - `nurs*`, `n?rs*`, `nur?` and `nur?e` find what `nurse` finds;
// - `nurse*`, `nurs?`, `n?rs`, `nu?s` and `?urs` find nothing;
// - `shi?ts` finds "shift", as `shifts` does, while `shi?ts*` finds nothing.
// A word of wildcards alone cannot be read when it holds a * (`*`, `?*`); `?` matches every word of
// one letter, and `??` every word of two.
//
// A query that cannot be read finds nothing and returns 0: one that starts or ends with an operator
// or has two in a row (`NOT paramedic`, `nurse AND NOT paramedic`, `nurse NEAR`, `AND`), an open
// bracket or quote (`(`, `nurse (`), an empty phrase (`""`), THRU beside a wildcard word, or a word
// of wildcards alone that holds a *. So does one of more than 512 words, or one whose brackets nest
// deeper than 15, or deeper than 7 when an operator or a word stands before each bracket, as in
// `nurse AND (nurse AND (...))`.
// A search that returns 0, for whatever reason, leaves the previous matches in place.
//
// The matches come best first: the pages where the words occur most come before the others; they
// are in no order of title or number. Titles need not differ between pages, so the context or the
// number tells matches apart. No call shows a given match in the encyclopedia's window: the user
// searches there with the window's own Search.
#ifdef __cplusplus
int __cdecl DOTFreeSearch(const CString& query, BOOL allWords);
#else
int __cdecl DOTFreeSearch(const CStringArgument* query, BOOL allWords);
#endif

// Fills one entry for each match of the latest successful search, be it the host's or the user's,
// or none at all when `capacity` is too small. Waiting messages are dispatched meanwhile: the
// host's handlers may call the library, but must neither unload it nor free the entries.
void __cdecl DOTFetchSearchResults(DOTSearchResults* results);

// Closes the windows, which saves the user's bookmarks, and then the files.
void __cdecl DOTCleanup(void);

// Gives the library's windows their keyboard handling. Nonzero when it consumed the message.
BOOL __cdecl FilterDOTDllMsg(MSG* message);

// Frees what closed windows have left behind. To be called when the message queue is empty.
void __cdecl ProcessDOTDllIdle(void);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // VOCAPANE_H
