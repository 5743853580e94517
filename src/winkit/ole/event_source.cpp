#include "winkit/ole/event_source.h"

#include <olectl.h>

#include "winkit/ole/enumerator.h"

void EventSource::Fire(DISPID event, std::span<VARIANT> arguments) {
    if (freezes_ > 0) return;
    // A handler may connect and disconnect sinks, itself included.
    const std::vector<Connection> snapshot = connections_;
    for (const Connection& connection : snapshot) {
        if (Find(connection.cookie) == connections_.end()) continue;
        DISPPARAMS parameters{arguments.data(), nullptr, arguments.size(), 0};
        connection.sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                nullptr, nullptr, nullptr);
    }
}

void EventSource::Freeze(bool freeze) { freezes_ = std::max(0, freezes_ + (freeze ? 1 : -1)); }

STDMETHODIMP EventSource::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    const bool known = iid == IID_IUnknown || iid == IID_IConnectionPoint;
    *result = known ? ComPtr<IConnectionPoint>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP EventSource::GetConnectionInterface(IID* iid) { return StoreResult(iid, events_); }

STDMETHODIMP EventSource::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return StoreReference(container, &container_);
}

STDMETHODIMP EventSource::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    // Script hosts often answer only to the plain dispatch interface.
    ComPtr<IDispatch> dispatch = QueryAs<IDispatch>(sink, events_);
    if (!dispatch) dispatch = QueryAs<IDispatch>(sink);
    if (!dispatch) return CONNECT_E_CANNOTCONNECT;
    return ComBoundary([&] {
        connections_.push_back({dispatch, ++lastCookie_});
        return StoreResult(cookie, lastCookie_);
    });
}

STDMETHODIMP EventSource::Unadvise(DWORD cookie) {
    const auto connection = Find(cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    // The sink's end may call us again, so it comes after the list is in order.
    const ComPtr<IDispatch> sink = connection->sink;
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP EventSource::EnumConnections(IEnumConnections** connections) {
    return StoreEnumerator(connections, connections_);
}

std::vector<EventSource::Connection>::iterator EventSource::Find(DWORD cookie) {
    return std::ranges::find(connections_, cookie, &Connection::cookie);
}
