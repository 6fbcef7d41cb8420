#include "platform/win32/live_region.h"

#include <oleacc.h>

#include <set>
#include <string>

namespace {

// The annotation service's class and interface, here so that no import library brings them.
constexpr GUID accPropServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID accPropServicesInterface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// Not in mingw-w64's headers.
constexpr GUID liveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG politeLiveSetting = 1;
constexpr GUID descriptionProperty{
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

// COM is loaded when the first text changes, not at start; none: nullptr.
IAccPropServices* propertyServices() {
    // Tried once only: after a failure this stays nullptr, and later calls do not try again.
    static IAccPropServices* services = [] {
        IAccPropServices* made = nullptr;
        const HMODULE ole = LoadLibraryW(L"ole32.dll");
        const auto initialize =
            ole ? reinterpret_cast<CoInitializeExFunction>(
                      reinterpret_cast<void*>(GetProcAddress(ole, "CoInitializeEx")))
                : nullptr;
        const auto create =
            ole ? reinterpret_cast<CoCreateInstanceFunction>(
                      reinterpret_cast<void*>(GetProcAddress(ole, "CoCreateInstance")))
                : nullptr;
        // CoInitializeEx fails if the thread already uses the other threading model; then there is
        // no service.
        if (initialize && create && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
            create(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, accPropServicesInterface,
                   reinterpret_cast<void**>(&made));
        return made;
    }();
    return services;
}

void markLive(HWND hwnd) {
    static std::set<HWND> marked;
    // One annotation per handle is enough, so a handle seen before is left alone.
    if (!marked.insert(hwnd).second)
        return;
    if (IAccPropServices* services = propertyServices()) {
        VARIANT polite{};
        polite.vt = VT_I4;
        polite.lVal = politeLiveSetting;
        services->SetHwndProp(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              liveSettingProperty, polite);
    }
}

} // namespace

void announceTextChange(HWND hwnd) {
    // Marked before the event, so that a listener asking for the live setting on hearing it finds
    // it. Without the service the event is still raised.
    markLive(hwnd);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void describeControl(HWND hwnd, std::wstring_view description) {
    if (IAccPropServices* services = propertyServices()) {
        MSAAPROPID property = descriptionProperty;
        if (description.empty())
            services->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     &property, 1);
        else
            services->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                     std::wstring(description).c_str());
    }
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}
