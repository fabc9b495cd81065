// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The Win32 backend's windows, message loop, clock, screen and program path.
#include "forms/win32/win32_platform.h"

#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "forms/win32/win32_app_window.h"
#include "forms/win32/win32_input.h"
#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

// Opens and runs the form's window, with an optional application window that owns it, and passes
// their messages to the WindowEvents given to open_window. start() comes first, since it registers
// the window classes, then open_window, show_window and run, which pumps messages until quit. Both
// window procedures find their object through the window's user data and hand over to its handle_
// methods. scale_ separates layout pixels from device pixels: sizes and positions sent to Windows
// are multiplied by it, those coming back are divided. Painting goes through a back buffer that
// grows but does not shrink.
constexpr wchar_t kFormClass[] = L"FormsWindow";
constexpr wchar_t kApplicationClass[] = L"FormsApplication";

// Only a sizeable border with icons gets a maximise box; without border icons the window menu and
// its boxes are all left out.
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

// The frame is added outside the client rectangle, so left and top turn negative: edges of -3 and
// 303 make a width of 306.
Size outer_for_client(Size client, DWORD ws) {
  RECT r{0, 0, client.width, client.height};
  AdjustWindowRectEx(&r, ws, FALSE, 0);
  return {r.right - r.left, r.bottom - r.top};
}

bool is_minimising(int show) {
  return show == SW_SHOWMINNOACTIVE || show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_FORCEMINIMIZE;
}

// Call this straight after the failing call, since a later Windows call may replace the thread's
// error code.
Status last_error(const char* what) {
  return fail(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

ATOM register_class(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  // The zeroed structure leaves the background brush null, so Windows does not fill the window
  // before it is painted.
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;  // the second press of a double-click comes as one
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = name;
  return RegisterClassExW(&wc);
}

// The density of the monitor the window is on (GetDpiForWindow, Windows 10
// 1607 and later), or else the system's.
int dpi_of(HWND hwnd) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up by name once instead of linked, so the program still loads where user32 has no such
  // function.
  static const auto get_dpi_for_window = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (hwnd != nullptr && get_dpi_for_window != nullptr) {
    if (const UINT dpi = get_dpi_for_window(hwnd); dpi > 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 96;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

Size scaled(Size s, int scale) { return {s.width * scale, s.height * scale}; }

// WM_NCCREATE carries the pointer passed as the last argument of CreateWindowExW; it is stored in
// the window's user data for the messages after it. Messages that come earlier, such as
// WM_GETMINMAXINFO, find null there, so callers must check the result.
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

int scale_for_dpi(int dpi) {
  constexpr int kLargestScale = 8;
  // The division rounds down: 144 gives 1, 192 gives 2, and 72 gives 0, raised to 1. 863 still
  // gives 8, while 864 gives 9 and falls through to the message.
  if (dpi > 0 && dpi / 96 <= kLargestScale) return std::max(1, dpi / 96);
  std::fprintf(stderr, "scale: %d dots per inch is not a density from 1 to %d; drawing at 1\n", dpi,
               96 * (kLargestScale + 1) - 1);
  return 1;
}

// The order matters. Sound stops while the window it notifies still exists, and the form goes
// before the application window, because destroying an owner destroys the windows it owns. The
// back buffer's bitmap must be out of its DC before it can be deleted, and COM ends last, after
// the accessibility object is released.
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
  // Without this flag wShowWindow carries no request, and start_show_ stays SW_SHOWNORMAL.
  if (startup.dwFlags & STARTF_USESHOWWINDOW) start_show_ = startup.wShowWindow;
  add_layout_density_fonts();  // the 96-dpi sizes whatever the desktop's density
  // The second class is not tried when the first fails, so last_error still reads the right code.
  if (register_class(instance_, kFormClass, &Win32Platform::form_proc) == 0 ||
      register_class(instance_, kApplicationClass, &Win32Platform::application_proc) == 0)
    return last_error("cannot register the window classes");
  return Status::success();
}

Status Win32Platform::open_window(const WindowStyle& style, WindowEvents& events) {
  // Set before any window exists, because creating one already sends messages and the window
  // procedures leave them to DefWindowProcW while this is null. Only the pointer is kept, so
  // events must outlive the windows.
  events_ = &events;
  if (!style.application_title.empty()) {
    app_window_ = create_application_window(instance_, kApplicationClass, widen(style.application_title), this);
    if (app_window_ == nullptr) return last_error("cannot open the application window");
    trim_application_menu(app_window_);
  }
  window_style_ = window_style_of(style);
  scale_ = scale_for_dpi(dpi_of(nullptr));  // the system's until the window is on its monitor
  const bool outer_given = style.border == Border::sizeable && style.outer.width > 0 && style.outer.height > 0;
  // A given outer size is scaled whole, frame included; otherwise the client size is scaled and
  // the frame added around it, so a 300 by 200 client at scale 2 becomes 600 by 400 plus the
  // frame.
  auto outer_at = [&](int scale) {
    return outer_given ? scaled(style.outer, scale) : outer_for_client(scaled(style.client, scale), window_style_);
  };
  const Size outer = outer_at(scale_);
  window_ = CreateWindowExW(0, kFormClass, widen(style.title).c_str(), window_style_, CW_USEDEFAULT, CW_USEDEFAULT,
                            outer.width, outer.height, app_window_, nullptr, instance_, this);
  if (window_ == nullptr) return last_error("cannot open a window");
  // CW_USEDEFAULT leaves the choice of monitor to Windows, so its density is known only now.
  // scale_ changes before SetWindowPos, which sends WM_SIZE, whose handler divides by it.
  if (const int scale = scale_for_dpi(dpi_of(window_)); scale != scale_) {
    scale_ = scale;
    const Size resized = outer_at(scale_);
    SetWindowPos(window_, nullptr, 0, 0, resized.width, resized.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  set_icons(style);
  audio_.notify(window_);
  return Status::success();
}

void Win32Platform::set_icons(const WindowStyle& style) {
  // The big and the small icon, each from the image nearest the size the
  // system shows it at, enlarged by the scale where that is no larger than it.
  auto icon_for = [this](const Image& image, int size) {
    // At scale 2 and a system size of 32, a 16-pixel image is enlarged to 32, while a 32-pixel one
    // would become 64 and is used as it is.
    return icon_from_image(image.width * scale_ <= size ? enlarged(image, scale_) : image);
  };
  // WM_SETICON does not take ownership of the icons, so the members keep them until the
  // destructor.
  if (style.icon != nullptr) {
    const int big_size = GetSystemMetrics(SM_CXICON), small_size = GetSystemMetrics(SM_CXSMICON);
    const Image* big = nearest_image(*style.icon, big_size / scale_);
    const Image* small = nearest_image(*style.icon, small_size / scale_);
    if (big != nullptr) window_icon_ = icon_for(*big, big_size);
    // When one image is nearest to both sizes no second icon is made, and the next line uses the
    // big one for both.
    if (small != nullptr) window_small_icon_ = small == big ? nullptr : icon_for(*small, small_size);
    HICON small_icon = window_small_icon_ != nullptr ? window_small_icon_ : window_icon_;
    if (window_icon_ != nullptr) SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window_icon_));
    if (small_icon != nullptr) SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
  }
  if (app_window_ == nullptr) return;
  HICON app_icon = nullptr;
  if (style.application_icon != nullptr) {
    const int size = GetSystemMetrics(SM_CXICON);
    if (const Image* image = nearest_image(*style.application_icon, size / scale_))
      app_icon = app_icon_ = icon_for(*image, size);
  }
  // app_icon_ stays null for this one, which keeps the destructor from destroying it.
  if (app_icon == nullptr) app_icon = LoadIconW(instance_, L"MAINICON");  // shared: not destroyed
  if (app_icon == nullptr) return;
  SendMessageW(app_window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(app_icon));
  SendMessageW(app_window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(app_icon));
}

void Win32Platform::show_window() {
  if (window_ == nullptr) return;
  // The start request applies to the first showing only; later calls just make the window visible.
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
  // Other start states, SW_HIDE among them, show the form normally. The minimised case gets here
  // only without an application window, and then the form itself is minimised.
  const int show = start_show_ == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
  ShowWindow(window_, show);
  // Paints at once instead of waiting until the message queue is empty.
  UpdateWindow(window_);
}

void Win32Platform::move_window(Point p) {
  SetWindowPos(window_, nullptr, p.x * scale_, p.y * scale_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32Platform::run() {
  MSG msg;
  // quit_ is tested before each wait. The comparison with 0 also ends the loop on WM_QUIT, which
  // gives 0, and on an error, which gives -1.
  while (!quit_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // Every way out of the loop ends here, before the caller frees what plays.
  audio_.stop();
  return exit_code_;
}

void Win32Platform::quit(int exit_code) {
  // The first call decides the exit code; later ones change nothing.
  if (quit_) return;
  quit_ = true;
  exit_code_ = exit_code;
  if (window_ != nullptr) PostMessageW(window_, WM_NULL, 0, 0);  // wakes the loop
}

// A tree given before the window is open is dropped. Until the first one arrives after that,
// WM_GETOBJECT gets the system's default answer.
void Win32Platform::update_accessibility(const AccessibleTree& tree) {
  if (window_ == nullptr) return;
  if (!accessibility_) accessibility_ = std::make_unique<Accessibility>(window_);
  accessibility_->update(tree);
}

void Win32Platform::invalidate(Rect r) {
  if (window_ == nullptr || r.empty()) return;
  // Edges are scaled, not sizes: at scale 2, a left edge of 3 and a right edge of 7 become 6 and
  // 14.
  const RECT rect{r.x * scale_, r.y * scale_, r.right() * scale_, r.bottom() * scale_};
  InvalidateRect(window_, &rect, FALSE);
}

TimeOfDay Win32Platform::utc_time_of_day() {
  SYSTEMTIME st{};
  GetSystemTime(&st);
  return {st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

Size Win32Platform::screen_size() {
  return {GetSystemMetrics(SM_CXSCREEN) / scale_, GetSystemMetrics(SM_CYSCREEN) / scale_};
}

int Win32Platform::screen_dpi() {
  // The layout's density: the monitor's, less the part the scale draws.
  const int dpi = dpi_of(window_);
  // Adding half the scale rounds to the nearest: 240 at scale 2 gives 120, and 217 gives 109.
  return dpi > 0 ? (dpi + scale_ / 2) / scale_ : 96;
}

Point Win32Platform::layout_point(LPARAM l) const {
  const Point p = point_of(l);  // negative left of or above the window while captured
  // Plain division rounds towards zero and would put -1 and 1 in the same layout pixel at scale 2.
  // This rounds down instead: -1 gives -1, -3 gives -2, and 3 gives 1.
  auto down = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
  return {down(p.x), down(p.y)};
}

void Win32Platform::change_dpi(HWND hwnd, int dpi, const RECT& suggested) {
  const int scale = scale_for_dpi(dpi);
  // Densities that share a whole scale need no change: going from 96 to 120 stays at 1, and the
  // suggested rectangle is not used.
  if (scale == scale_) return;
  RECT client{};
  GetClientRect(hwnd, &client);
  // Rounded up, so a partly covered layout pixel at the edge still counts: 301 device pixels at
  // scale 2 are 151.
  const Size layout{(client.right + scale_ - 1) / scale_, (client.bottom + scale_ - 1) / scale_};
  // Set before the resize below, because the WM_SIZE it causes is converted with the new scale.
  scale_ = scale;
  // Where the system suggests, at the layout's size drawn at the new scale.
  const Size outer = outer_for_client(scaled(layout, scale_), window_style_);
  SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, outer.width, outer.height, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd, nullptr, FALSE);
}

std::string Win32Platform::program_path() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    // A path cut short returns the full buffer size, so only a smaller count means it fitted. The
    // buffer doubles from 260 up to 33280 characters before the search gives up with an empty
    // string.
    if (n < buf.size()) return narrow({buf.data(), n});
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

bool Win32Platform::ensure_back_buffer(HDC screen, int width, int height) {
  if (back_dc_ != nullptr && width <= back_size_.width && height <= back_size_.height) return true;
  if (back_dc_ == nullptr && (back_dc_ = CreateCompatibleDC(screen)) == nullptr) return false;
  // Each side grows on its own: an 800 by 600 buffer asked for 600 by 900 becomes 800 by 900, so
  // going back to either shape needs no new bitmap.
  const Size size{std::max(width, back_size_.width), std::max(height, back_size_.height)};
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.width, size.height);
  // The old bitmap and back_size_ are untouched here, so a failed growth leaves the smaller buffer
  // usable.
  if (bitmap == nullptr) return false;
  // The new bitmap is selected before the old one is deleted, since GDI cannot delete a bitmap
  // still selected into a DC. The first time, what comes out is the DC's own bitmap, kept for the
  // destructor to put back.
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
  // BeginPaint marks the dirty region as handled, so it runs even when nothing can be drawn;
  // otherwise Windows would send WM_PAINT again and again.
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  const Rect device = intersect(
      {ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top},
      {0, 0, client.right, client.bottom});
  // The layout's pixels that cover the device's dirty ones.
  const int s = scale_;
  // Rounded outwards: at scale 2, device pixels 5 to 9 become layout pixels 2 to 5, which cover 4
  // to 10.
  const Rect dirty{device.x / s, device.y / s, (device.right() + s - 1) / s - device.x / s,
                   (device.bottom() + s - 1) / s - device.y / s};
  if (!device.empty() && events_ != nullptr && ensure_back_buffer(dc, client.right, client.bottom)) {
    {
      GdiCanvas canvas(back_dc_, fonts_, images_, s);
      canvas.set_clip(dirty);
      events_->paint(canvas, dirty);
    }
    // Only the device's dirty pixels are copied, even where the rounded layout rectangle drew
    // more.
    BitBlt(dc, device.x, device.y, device.width, device.height, back_dc_, device.x, device.y, SRCCOPY);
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
      events_->mouse_move(layout_point(l), buttons_of(w), modifiers_now());
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      // Capture keeps moves and the release coming to this window when the pointer leaves it.
      SetCapture(hwnd);
      const MouseButton b = msg == WM_LBUTTONDOWN ? left_button : msg == WM_RBUTTONDOWN ? right_button : middle_button;
      events_->mouse_down(layout_point(l), b, modifiers_now());
      return 0;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // A double-click message replaces the second press, so capture has to be taken here too.
      SetCapture(hwnd);
      const MouseButton b = msg == WM_LBUTTONDBLCLK   ? left_button
                            : msg == WM_RBUTTONDBLCLK ? right_button
                                                      : middle_button;
      events_->mouse_double_click(layout_point(l), b, modifiers_now());
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // w holds the buttons still down after this release, so letting go of the right button while
      // the left is held keeps the capture.
      if (buttons_of(w) == 0) ReleaseCapture();
      const MouseButton b = msg == WM_LBUTTONUP ? left_button : msg == WM_RBUTTONUP ? right_button : middle_button;
      events_->mouse_up(layout_point(l), b, modifiers_now());
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return handle_key(hwnd, msg, w, l);
    case WM_SIZE:
      // A minimised window reports a client area of 0 by 0, which must not reach the layout as a
      // size.
      if (w != SIZE_MINIMIZED) {
        events_->resized({LOWORD(l) / scale_, HIWORD(l) / scale_});
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_DPICHANGED:  // moved to a monitor of another density
      change_dpi(hwnd, LOWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_CLOSE:
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION:
      return handle_close(msg, w, true);
    case MM_WOM_DONE:
      audio_.on_done();
      return 0;
    case WM_SETFOCUS:  // activated, also on the return from a message box: readers hear the focus again
      if (accessibility_) accessibility_->tell_focus();
      return DefWindowProcW(hwnd, msg, w, l);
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
  // Meant for the key messages, where w is a virtual key; WM_SYSCHAR carries a character and does
  // not use it.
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
      // Alt+Space goes on to DefWindowProcW, which opens the window menu.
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
      // Windows uses the low four bits of w itself, so they are masked off before the comparison:
      // 0xF022 still matches SC_MINIMIZE, 0xF020.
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
      // A form disabled by a modal message box must not get the focus, nor one that is hidden.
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
      // w is zero when the session does not end after all. Both windows get this message, and form
      // is true for just one of them, which keeps it to a single close request.
      if (w && form) events_->close_requested();
      return 0;
  }
}

}  // namespace forms::win32

namespace forms {

Result<std::unique_ptr<Platform>> make_platform() {
  auto p = std::make_unique<win32::Win32Platform>();
  // On failure p is destroyed on return, and the destructor copes with a partly started object
  // because it checks each handle first.
  if (Status s = p->start(); !s.ok()) return fail(s.error());
  return std::unique_ptr<Platform>(std::move(p));
}

}  // namespace forms
