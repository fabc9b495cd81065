// The Win32 backend's windows, message loop, clock, screen and program path.
#include "forms/win32/win32_platform.h"

#include <objbase.h>

#include <algorithm>
#include <vector>

#include "forms/win32/win32_app_window.h"
#include "forms/win32/win32_input.h"
#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"FormsWindow";
constexpr wchar_t kApplicationClass[] = L"FormsApplication";

DWORD window_style_of(const WindowStyle& style) {
  DWORD ws = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (style.border == Border::sizeable) {
    ws |= WS_THICKFRAME;
    if (style.border_icons) ws |= WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  } else if (style.border_icons) {
    ws |= WS_SYSMENU | WS_MINIMIZEBOX;
  }
  return ws;
}

Size outer_for_client(Size client, DWORD ws) {
  RECT r{0, 0, client.width, client.height};
  AdjustWindowRectEx(&r, ws, FALSE, 0);
  return {r.right - r.left, r.bottom - r.top};
}

bool is_minimising(int show) {
  return show == SW_SHOWMINNOACTIVE || show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_FORCEMINIMIZE;
}

Status last_error(const char* what) {
  return fail(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

ATOM register_class(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;  // the second press of a double-click comes as one
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = name;
  return RegisterClassExW(&wc);
}

template <typename Self>
Self* self_of(HWND hwnd, UINT msg, LPARAM l) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<Self*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return self;
  }
  return reinterpret_cast<Self*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

}  // namespace

Win32Platform::~Win32Platform() {
  audio_.stop();
  accessibility_.reset();  // readers holding the window's object are told it is gone
  if (window_ != nullptr) DestroyWindow(window_);
  if (app_window_ != nullptr) DestroyWindow(app_window_);
  if (back_dc_ != nullptr) {
    SelectObject(back_dc_, back_old_);
    DeleteDC(back_dc_);
  }
  if (back_bitmap_ != nullptr) DeleteObject(back_bitmap_);
  if (window_icon_ != nullptr) DestroyIcon(window_icon_);
  if (window_small_icon_ != nullptr) DestroyIcon(window_small_icon_);
  if (app_icon_ != nullptr) DestroyIcon(app_icon_);
  if (com_started_) CoUninitialize();
}

Status Win32Platform::start() {
  instance_ = GetModuleHandleW(nullptr);
  // Accessibility answers COM calls: this thread is a single-threaded apartment.
  com_started_ = SUCCEEDED(CoInitialize(nullptr));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if (startup.dwFlags & STARTF_USESHOWWINDOW) start_show_ = startup.wShowWindow;
  if (register_class(instance_, kFormClass, &Win32Platform::form_proc) == 0 ||
      register_class(instance_, kApplicationClass, &Win32Platform::application_proc) == 0)
    return last_error("cannot register the window classes");
  return Status::success();
}

Status Win32Platform::open_window(const WindowStyle& style, WindowEvents& events) {
  events_ = &events;
  if (!style.application_title.empty()) {
    app_window_ = create_application_window(instance_, kApplicationClass, widen(style.application_title), this);
    if (app_window_ == nullptr) return last_error("cannot open the application window");
    trim_application_menu(app_window_);
  }
  window_style_ = window_style_of(style);
  const bool outer_given = style.border == Border::sizeable && style.outer.width > 0 && style.outer.height > 0;
  const Size outer = outer_given ? style.outer : outer_for_client(style.client, window_style_);
  window_ = CreateWindowExW(0, kFormClass, widen(style.title).c_str(), window_style_, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.width, outer.height, app_window_, nullptr, instance_, this);
  if (window_ == nullptr) return last_error("cannot open a window");
  set_icons(style);
  audio_.notify(window_);
  return Status::success();
}

void Win32Platform::set_icons(const WindowStyle& style) {
  // The big and the small icon, each from the image nearest the size the system shows it at.
  if (style.icon != nullptr) {
    const Image* big = nearest_image(*style.icon, GetSystemMetrics(SM_CXICON));
    const Image* small = nearest_image(*style.icon, GetSystemMetrics(SM_CXSMICON));
    if (big != nullptr) window_icon_ = icon_from_image(*big);
    if (small != nullptr) window_small_icon_ = small == big ? nullptr : icon_from_image(*small);
    HICON small_icon = window_small_icon_ != nullptr ? window_small_icon_ : window_icon_;
    if (window_icon_ != nullptr) SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window_icon_));
    if (small_icon != nullptr) SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
  }
  if (app_window_ == nullptr) return;
  HICON app_icon = nullptr;
  if (style.application_icon != nullptr) {
    if (const Image* image = nearest_image(*style.application_icon, GetSystemMetrics(SM_CXICON)))
      app_icon = app_icon_ = icon_from_image(*image);
  }
  if (app_icon == nullptr) app_icon = LoadIconW(instance_, L"MAINICON");  // shared: not destroyed
  if (app_icon == nullptr) return;
  SendMessageW(app_window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(app_icon));
  SendMessageW(app_window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(app_icon));
}

void Win32Platform::show_window() {
  if (window_ == nullptr) return;
  if (shown_once_) {
    ShowWindow(window_, SW_SHOW);
    return;
  }
  shown_once_ = true;
  const bool minimised = is_minimising(start_show_);
  if (app_window_ != nullptr) {
    // Minimised means the taskbar entry only; the form appears on Restore.
    ShowWindow(app_window_, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    if (minimised) return;
  }
  const int show = start_show_ == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
  ShowWindow(window_, show);
  UpdateWindow(window_);
}

void Win32Platform::move_window(Point p) {
  SetWindowPos(window_, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Platform::run() {
  MSG msg;
  while (!quit_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Every way out of the loop ends here, before the caller frees what plays.
  audio_.stop();
  return exit_code_;
}

void Win32Platform::quit(int exit_code) {
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
  if (window_ != nullptr) PostMessageW(window_, WM_NULL, 0, 0);  // wakes the loop
}

void Win32Platform::update_accessibility(const AccessibleTree& tree) {
  if (window_ == nullptr) return;
  if (!accessibility_) accessibility_ = std::make_unique<Accessibility>(window_);
  accessibility_->update(tree);
}

void Win32Platform::invalidate(Rect r) {
  if (window_ == nullptr || r.empty()) return;
  const RECT rect{r.x, r.y, r.right(), r.bottom()};
  InvalidateRect(window_, &rect, FALSE);
}

TimeOfDay Win32Platform::utc_time_of_day() {
  SYSTEMTIME st{};
  GetSystemTime(&st);
  return {st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

Size Win32Platform::screen_size() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

int Win32Platform::screen_dpi() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 96;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

std::string Win32Platform::program_path() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return narrow({buf.data(), n});
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

bool Win32Platform::ensure_back_buffer(HDC screen, int width, int height) {
  if (back_dc_ != nullptr && width <= back_size_.width && height <= back_size_.height) return true;
  if (back_dc_ == nullptr && (back_dc_ = CreateCompatibleDC(screen)) == nullptr) return false;
  const Size size{std::max(width, back_size_.width), std::max(height, back_size_.height)};
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.width, size.height);
  if (bitmap == nullptr) return false;
  HGDIOBJ old = SelectObject(back_dc_, bitmap);
  if (back_bitmap_ == nullptr) {
    back_old_ = old;
  } else {
    DeleteObject(back_bitmap_);
  }
  back_bitmap_ = bitmap;
  back_size_ = size;
  return true;
}

void Win32Platform::paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  const Rect dirty = intersect(
      {ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top},
      {0, 0, client.right, client.bottom});
  if (!dirty.empty() && events_ != nullptr && ensure_back_buffer(dc, client.right, client.bottom)) {
    {
      GdiCanvas canvas(back_dc_, fonts_, images_);
      canvas.set_clip(dirty);
      events_->paint(canvas, dirty);
    }
    BitBlt(dc, dirty.x, dirty.y, dirty.width, dirty.height, back_dc_, dirty.x, dirty.y, SRCCOPY);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK Win32Platform::form_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  Win32Platform* self = self_of<Win32Platform>(hwnd, msg, l);
  if (self == nullptr || self->events_ == nullptr) return DefWindowProcW(hwnd, msg, w, l);
  return self->handle_form(hwnd, msg, w, l);
}

LRESULT CALLBACK Win32Platform::application_proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  Win32Platform* self = self_of<Win32Platform>(hwnd, msg, l);
  if (self == nullptr || self->events_ == nullptr) return DefWindowProcW(hwnd, msg, w, l);
  return self->handle_application(hwnd, msg, w, l);
}

LRESULT Win32Platform::handle_form(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT:
      paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // paint() covers every pixel
    case WM_MOUSEMOVE:
      events_->mouse_move(point_of(l), buttons_of(w), modifiers_now());
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      SetCapture(hwnd);
      const MouseButton b = msg == WM_LBUTTONDOWN ? left_button : msg == WM_RBUTTONDOWN ? right_button : middle_button;
      events_->mouse_down(point_of(l), b, modifiers_now());
      return 0;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      SetCapture(hwnd);
      const MouseButton b = msg == WM_LBUTTONDBLCLK   ? left_button
                            : msg == WM_RBUTTONDBLCLK ? right_button
                                                      : middle_button;
      events_->mouse_double_click(point_of(l), b, modifiers_now());
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (buttons_of(w) == 0) ReleaseCapture();
      const MouseButton b = msg == WM_LBUTTONUP ? left_button : msg == WM_RBUTTONUP ? right_button : middle_button;
      events_->mouse_up(point_of(l), b, modifiers_now());
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return handle_key(hwnd, msg, w, l);
    case WM_SIZE:
      if (w != SIZE_MINIMIZED) {
        events_->resized({LOWORD(l), HIWORD(l)});
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
      return handle_close(msg, w, true);
    case MM_WOM_DONE:
      audio_.on_done();
      return 0;
    case WM_GETOBJECT:
      if (accessibility_)
        if (const LRESULT object = accessibility_->get_object(w, l); object != 0) return object;
      return DefWindowProcW(hwnd, msg, w, l);
    case Accessibility::request_message:
      Accessibility::handle_request(w, l, *events_);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, w, l);
  }
}

LRESULT Win32Platform::handle_key(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  const bool letter = w >= 'A' && w <= 'Z';
  switch (msg) {
    case WM_KEYDOWN:
      events_->key_down(key_of(w));
      return 0;
    case WM_KEYUP:
      events_->key_up(key_of(w));
      return 0;
    case WM_SYSKEYDOWN:  // Alt held: letters are the runtime's, the rest (Alt+F4) the system's
      if (!letter) break;
      events_->key_down(key_of(w));
      return 0;
    case WM_SYSKEYUP:
      if (!letter) break;
      events_->key_up(key_of(w));
      return 0;
    case WM_SYSCHAR:  // no menu to open by letter: keep the system from beeping
      if (w != L' ') return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, w, l);
}

LRESULT Win32Platform::handle_application(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_SYSCOMMAND:
      switch (w & 0xFFF0) {
        case SC_MINIMIZE:
          minimise_application(hwnd, window_);
          return 0;
        case SC_RESTORE:
          restore_application(hwnd, window_);
          return 0;
        default:
          break;
      }
      break;
    case WM_SETFOCUS:  // the taskbar entry activated: the form takes the focus
      if (window_ != nullptr && IsWindowVisible(window_) && IsWindowEnabled(window_)) SetFocus(window_);
      return 0;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
      return handle_close(msg, w, false);
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, w, l);
}

LRESULT Win32Platform::handle_close(UINT msg, WPARAM w, bool form) {
  switch (msg) {
    case WM_CLOSE:  // from either window (the taskbar entry's menu is the application window's)
      events_->close_requested();
      return 0;
    case WM_QUERYENDSESSION:  // the session may always end
      return TRUE;
    default:  // WM_ENDSESSION: an ending session closes the program once, through the form
      if (w && form) events_->close_requested();
      return 0;
  }
}

}  // namespace forms::win32

namespace forms {

Result<std::unique_ptr<Platform>> make_platform() {
  auto p = std::make_unique<win32::Win32Platform>();
  if (Status s = p->start(); !s.ok()) return fail(s.error());
  return std::unique_ptr<Platform>(std::move(p));
}

}  // namespace forms
