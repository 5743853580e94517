// The control's type library, its dispatch interface and its connection point.

#include <windows.h>

#include <gtest/gtest.h>
#include <olectl.h>

#include "support/phrase_control.h"
#include "winkit/ole/ole_text.h"

namespace {

// Takes over the string and frees it after copying, so callers must not use the BSTR again.
std::string TakeText(BSTR text) {
    const std::string narrow = Narrow(text);
    SysFreeString(text);
    return narrow;
}

// With MEMBERID_NIL, GetDocumentation gives the name of the type itself instead of one of its
// members.
std::string NameOf(ITypeInfo& type, MEMBERID member = MEMBERID_NIL) {
    BSTR name = nullptr;
    type.GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    return TakeText(name);
}

// A type not listed here, or one that can't be resolved, becomes "?", so it shows up as a
// difference in the compared text.
std::string TypeName(ITypeInfo& owner, const TYPEDESC& type) {
    ComPtr<ITypeInfo> named;
    switch (type.vt) {
        case VT_VOID: return "void";
        case VT_BOOL: return "bool";
        case VT_I2: return "short";
        case VT_I4: return "long";
        case VT_BSTR: return "BSTR";
        case VT_UNKNOWN: return "IUnknown*";
        // The reference has a meaning only within the type info it came from, which is why the
        // owner is passed along. OLE_HANDLE in SetPosWindow is named this way.
        case VT_USERDEFINED: owner.GetRefTypeInfo(type.hreftype, named.Receive()); break;
    }
    return named ? NameOf(*named.Get()) : "?";
}

// Gives one line such as "7 bool SetContext(long lContext)".
std::string Signature(ITypeInfo& type, UINT index) {
    FUNCDESC* method = nullptr;
    type.GetFuncDesc(index, &method);
    // There is room for the method's name and seven parameters; GetNames never writes more than
    // the size it is given.
    BSTR names[8];
    UINT count = 0;
    type.GetNames(method->memid, names, std::size(names), &count);
    std::string text = std::to_string(method->memid) + " " +
                       TypeName(type, method->elemdescFunc.tdesc) + " " + TakeText(names[0]) + "(";
    // names[0] is the method itself, so the name at i belongs to the parameter description at i -
    // 1.
    for (UINT i = 1; i < count; ++i) {
        text += (i > 1 ? ", " : "") + TypeName(type, method->lprgelemdescParam[i - 1].tdesc) + " " +
                TakeText(names[i]);
    }
    type.ReleaseFuncDesc(method);
    return text + ")";
}

// Writes a type as text, with its methods in the order of the library, so that one comparison
// covers names, numbers, types and order.
std::string Describe(ITypeLib& library, REFGUID id) {
    ComPtr<ITypeInfo> type;
    if (FAILED(library.GetTypeInfoOfGuid(id, type.Receive()))) return "missing";
    TYPEATTR* about = nullptr;
    type->GetTypeAttr(&about);
    std::string text =
        NameOf(*type.Get()) + (about->wTypeFlags & TYPEFLAG_FHIDDEN ? " hidden" : "");
    for (UINT i = 0; i < about->cFuncs; ++i) text += "\n" + Signature(*type.Get(), i);
    // Only a coclass lists its interfaces. A dispatch interface also counts an implemented type,
    // its base, which would add an unwanted line.
    for (UINT i = 0; about->typekind == TKIND_COCLASS && i < about->cImplTypes; ++i) {
        // The reference is wrapped in a TYPEDESC so that TypeName can resolve it like the type of
        // a parameter.
        TYPEDESC implemented{.vt = VT_USERDEFINED};
        INT flags = 0;
        type->GetRefTypeOfImplType(i, &implemented.hreftype);
        type->GetImplTypeFlags(i, &flags);
        text += "\n" + TypeName(*type.Get(), implemented) + " flags " + std::to_string(flags);
    }
    type->ReleaseTypeAttr(about);
    return text;
}

// The library is reached through the class info of a live control, so this checks what a host
// would be given.
TEST(TypeLibrary, DescribesExactlyTheControlUnderTheHeadersIdentifiers) {
    const PhraseControl control;
    ComPtr<ITypeInfo> coclass;
    ComPtr<ITypeLib> library;
    ASSERT_EQ(QueryAs<IProvideClassInfo>(control.Object())->GetClassInfo(coclass.Receive()), S_OK);
    ASSERT_EQ(coclass->GetContainingTypeLib(library.Receive(), nullptr), S_OK);

    TLIBATTR* about = nullptr;
    library->GetLibAttr(&about);
    EXPECT_EQ(about->guid, LIBID_ZEMOLELib);
    EXPECT_EQ(about->lcid, 0x409u);
    EXPECT_TRUE(about->wLibFlags & LIBFLAG_FCONTROL);
    library->ReleaseTLibAttr(about);

    // The coclass and its two interfaces. Without this count an additional type would go
    // unnoticed, since the descriptions below ask only for known identifiers.
    EXPECT_EQ(library->GetTypeInfoCount(), 3u);
    // Flag 1 marks a default interface and 2 a source, so the events, with 3, are the default
    // source.
    EXPECT_EQ(Describe(*library.Get(), CLSID_ZEMOLE), R"(ZEMOLE
_DZEMOLE flags 1
_DZEMOLEEvents flags 3)");
    // The number -552 is the standard DISPID_ABOUTBOX.
    EXPECT_EQ(Describe(*library.Get(), DIID__DZEMOLE), R"(_DZEMOLE hidden
1 bool SetZEMDirectory(BSTR szZemDirectory)
2 bool RunWordloom(short nType)
3 bool SetTWDirectory(BSTR pDir)
4 void InitFL(long nSafeMode)
5 bool PreTranslateDlgMessage(IUnknown* pMsg)
6 bool EncryptDatabase(BSTR pDBName)
7 bool SetContext(long lContext)
8 bool SetReplaceText(short nIndex, BSTR pText)
9 void SetPosWindow(OLE_HANDLE hWnd)
10 void SetSelection(short nPrimary, short nSecondary)
11 void SetSendOnClickNotify(bool bSendOnClick)
12 bool GetSendOnClickNotify()
13 BSTR GetReplaceText(short nIndex)
-552 void AboutBox())");
    EXPECT_EQ(Describe(*library.Get(), DIID__DZEMOLEEvents), R"(_DZEMOLEEvents
1 void InsertString(BSTR pText)
2 void OnClick()
3 void OnSecondarySel(short nPrimary, short nSecondary, BSTR pPrimary, BSTR pSecondary))");
}

TEST(Dispatch, TakesNamedArgumentsAndRejectsBadOnes) {
    PhraseControl control;
    UINT bad = 9;
    // DISPPARAMS wants the arguments last first, with named ones at the front. A value of named
    // from 0 up therefore names lastFirst[0], and the comparison gives the count of named
    // arguments, 0 or 1.
    const auto invoke = [&](DISPID method, std::vector<VARIANT> lastFirst, DISPID named = -1) {
        DISPPARAMS arguments{lastFirst.data(), &named, lastFirst.size(), named >= 0};
        return control.Object()->Invoke(method, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr,
                                        nullptr, &bad);
    };
    const Variant word(std::string("word")), two(2L), huge(70000L);
    // Parameters are numbered from 0, so name 1 is the text, and the 2 fills the index by
    // position.
    EXPECT_EQ(invoke(DISPID_ZEMOLE_SETREPLACETEXT, {word, two}, 1), S_OK);
    EXPECT_EQ(invoke(DISPID_ZEMOLE_SETREPLACETEXT, {word, two}, 5), DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(invoke(DISPID_ZEMOLE_SETREPLACETEXT, {two}), DISP_E_BADPARAMCOUNT);
    // Here 70000 is the index, and it doesn't fit a short, which ends at 32767.
    EXPECT_EQ(invoke(DISPID_ZEMOLE_SETREPLACETEXT, {two, huge}), DISP_E_OVERFLOW);
    // The position refers to the reversed array, where huge stands at 1. The 9 set at the start
    // shows that the value was really written.
    EXPECT_EQ(bad, 1u);
    EXPECT_EQ(invoke(DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE, {two}), DISP_E_TYPEMISMATCH);
    // A null object pointer has the right type and is accepted.
    EXPECT_EQ(invoke(DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE, {VARIANT{{{VT_UNKNOWN}}}}), S_OK);
    // The highest method number is 13.
    EXPECT_EQ(invoke(14, {}), DISP_E_MEMBERNOTFOUND);
    // Checked last, to show that the rejected calls left the text of the first one alone.
    EXPECT_EQ(control.ReplaceText(2), "word");
}

TEST(ConnectionPoint, ListsAndDropsItsSinks) {
    const PhraseControl control;
    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    QueryAs<IConnectionPointContainer>(control.Object())->EnumConnectionPoints(points.Receive());
    ASSERT_EQ(points->Next(1, point.Receive(), nullptr), S_OK);
    // Nothing is left to skip, so the control has a single connection point.
    EXPECT_EQ(points->Skip(1), S_FALSE);

    ComPtr<IEnumConnections> connections;
    CONNECTDATA sinks[2];
    ULONG count = 0;
    point->EnumConnections(connections.Receive());
    // Asking for two and getting S_FALSE with a count of 1 proves that there is just one sink, the
    // one PhraseControl attached.
    EXPECT_EQ(connections->Next(2, sinks, &count), S_FALSE);
    ASSERT_EQ(count, 1u);
    // Next hands out a counted reference that the caller must release. The cookie is a plain
    // number and stays usable.
    sinks[0].pUnk->Release();
    EXPECT_EQ(point->Unadvise(sinks[0].dwCookie), S_OK);
    EXPECT_EQ(point->Unadvise(sinks[0].dwCookie), CONNECT_E_NOCONNECTION);
}

}  // namespace
