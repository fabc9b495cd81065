// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// A small screen reader for the tests: reads a window's client area through
// MSAA (AccessibleObjectFromWindow) and prints one line per object, tab
// separated: child id, role number, name, description, shortcut, state and
// the rectangle in client pixels. Optionally it focuses and presses a child
// by name, as a reader's user would.
//
//   accessibility_reader.exe TITLE [press NAME]
//
// Exit status: 0 read (and pressed), 2 no such window, 3 no accessible
// object, 4 no child of that name, 5 the press was refused.
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring widen(const char* s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
  if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
  return w;
}

std::string narrow(BSTR s) {
  if (s == nullptr) return {};
  const int len = static_cast<int>(SysStringLen(s));
  const int n = WideCharToMultiByte(CP_UTF8, 0, s, len, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s, len, out.data(), n, nullptr, nullptr);
  SysFreeString(s);
  return out;
}

VARIANT child_id(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::string text(IAccessible* acc, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long id) {
  BSTR s = nullptr;
  return SUCCEEDED((acc->*get)(child_id(id), &s)) ? narrow(s) : std::string();
}

long number(IAccessible* acc, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long id) {
  VARIANT v;
  VariantInit(&v);
  return SUCCEEDED((acc->*get)(child_id(id), &v)) && v.vt == VT_I4 ? v.lVal : -1;
}

HWND wait_for_window(const std::wstring& title) {
  for (int i = 0; i < 200; ++i) {
    if (HWND w = FindWindowW(nullptr, title.c_str())) return w;
    Sleep(50);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "press")) {
    std::fprintf(stderr, "usage: accessibility_reader TITLE [press NAME]\n");
    return 1;
  }
  const HWND window = wait_for_window(widen(argv[1]));
  if (window == nullptr) return 2;
  CoInitialize(nullptr);
  IAccessible* acc = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&acc))) ||
      acc == nullptr)
    return 3;
  long count = 0;
  acc->get_accChildCount(&count);
  long wanted = -1;
  for (long id = 0; id <= count; ++id) {
    long x = 0, y = 0, w = 0, h = 0;
    acc->accLocation(&x, &y, &w, &h, child_id(id));
    POINT at{x, y};
    ScreenToClient(window, &at);
    const std::string name = text(acc, &IAccessible::get_accName, id);
    std::printf("%ld\t%ld\t%s\t%s\t%s\t%ld\t%ld %ld %ld %ld\n", id, number(acc, &IAccessible::get_accRole, id),
                name.c_str(), text(acc, &IAccessible::get_accDescription, id).c_str(),
                text(acc, &IAccessible::get_accKeyboardShortcut, id).c_str(),
                number(acc, &IAccessible::get_accState, id), at.x, at.y, w, h);
    if (argc == 4 && id > 0 && name == argv[3]) wanted = id;
  }
  std::fflush(stdout);
  int status = 0;
  if (argc == 4) {
    if (wanted < 0) {
      status = 4;
    } else {
      acc->accSelect(SELFLAG_TAKEFOCUS, child_id(wanted));
      status = SUCCEEDED(acc->accDoDefaultAction(child_id(wanted))) ? 0 : 5;
    }
  }
  acc->Release();
  CoUninitialize();
  return status;
}
