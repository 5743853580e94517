// The connection point through which an object fires the events of one dispatch interface.
#pragma once

#include <ocidl.h>

#include <span>
#include <vector>

#include "winkit/ole/com_ptr.h"

// A member of its container, whose lifetime it shares.
class EventSource final : public IConnectionPoint {
public:
    EventSource(IConnectionPointContainer& container, REFIID events)
        : container_(container), events_(events) {}

    // Calls every sink, unless events are frozen. `arguments` holds the last one first.
    void Fire(DISPID event, std::span<VARIANT> arguments);
    // Nests: events flow again after as many thaws as there were freezes.
    void Freeze(bool freeze);

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    struct Connection {
        ComPtr<IDispatch> sink;
        DWORD cookie;

        CONNECTDATA Export() const { return {ComPtr(sink).Detach(), cookie}; }
    };

    std::vector<Connection>::iterator Find(DWORD cookie);

    IConnectionPointContainer& container_;
    const IID events_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
    int freezes_ = 0;
};
