// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// IAccessible over the accessible description.
#include "forms/win32/win32_accessibility.h"

#include <oleacc.h>

#include "forms/win32/win32_strings.h"

namespace forms::win32 {

namespace {

// Answers accessibility clients from a copy of the window's node tree. Accessibility owns the COM
// object and replaces its tree in update(), which then raises events for what changed;
// get_object() gives readers the object, and their queries resolve a child id through node().
// Focus and press requests go the other way: they are posted as request_message with one of these
// codes and the node's id, and handle_request() passes them to WindowEvents. Readers may keep the
// object after the window is gone, so a null window_ marks it as disconnected.
enum Request : WPARAM { request_focus = 1, request_press = 2 };

long msaa_role(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::window:
      return ROLE_SYSTEM_CLIENT;
    case AccessibleRole::dialog:
      return ROLE_SYSTEM_DIALOG;
    case AccessibleRole::alert:
      return ROLE_SYSTEM_ALERT;
    case AccessibleRole::grouping:
      return ROLE_SYSTEM_GROUPING;
    case AccessibleRole::text:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::link:
      return ROLE_SYSTEM_LINK;
    case AccessibleRole::button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::graphic:
      return ROLE_SYSTEM_GRAPHIC;
  }
  // Reached only by a value outside the cases above, which is then announced as plain text.
  return ROLE_SYSTEM_STATICTEXT;
}

// An empty string gives S_FALSE with a null BSTR, the MSAA way of saying the property has no
// value. Otherwise the caller owns the BSTR and frees it.
HRESULT give_string(const std::string& s, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (s.empty()) return S_FALSE;
  const std::wstring w = widen(s);
  *out = SysAllocStringLen(w.data(), static_cast<UINT>(w.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// Child 0 (CHILDID_SELF) is the window's node, child k the description's k-th node.
class WindowAccessible final : public IAccessible {
 public:
  WindowAccessible(HWND window) : window_(window) {}
  // A node's index here is its MSAA child id, so a child id holds only until update() puts another
  // tree in place.
  AccessibleTree tree;
  // After this, node() finds nothing and the methods that need the window fail, while the memory
  // stays valid for readers that still hold references.
  void disconnect() { window_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&refs_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because refs_ no longer exists once the object has deleted
    // itself.
    const LONG n = InterlockedDecrement(&refs_);
    if (n == 0) delete this;
    return n;
  }

  // IDispatch: readers call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    if (n) *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (window_ == nullptr) return E_FAIL;
    // The object stands for the client area, so its parent is the system's own object for the
    // whole window.
    return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(out));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
    if (n == nullptr) return E_POINTER;
    *n = tree.empty() ? 0 : static_cast<long>(tree.size()) - 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // S_FALSE with a null object tells the reader to go on asking this object, passing the child
    // id.
    return node(child) ? S_FALSE : E_INVALIDARG;  // the children are simple elements
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    const AccessibleNode* n = node(child);
    return n ? give_string(n->name, out) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    return node(child) ? give_string({}, out) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    const AccessibleNode* n = node(child);
    return n ? give_string(n->description, out) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr || out == nullptr) return E_INVALIDARG;
    out->vt = VT_I4;
    out->lVal = msaa_role(n->role);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr || out == nullptr) return E_INVALIDARG;
    long state = 0;
    if (n->focusable) state |= STATE_SYSTEM_FOCUSABLE;
    if (n->focused) state |= STATE_SYSTEM_FOCUSED;
    if (n->role == AccessibleRole::link) state |= STATE_SYSTEM_LINKED;
    out->vt = VT_I4;
    out->lVal = state;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override { return give_string({}, out); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    const AccessibleNode* n = node(child);
    return n ? give_string(n->shortcut, out) : E_INVALIDARG;
  }
  // VT_EMPTY doubles as the "nothing found" mark. The search starts at 1, so focus on node 0 is
  // not reported here.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_EMPTY;
    for (std::size_t i = 1; i < tree.size(); ++i)
      if (tree[i].focused) {
        out->vt = VT_I4;
        out->lVal = static_cast<long>(i);
      }
    return out->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    if (out) out->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr) return E_INVALIDARG;
    // A node that cannot be pressed passes "" and so answers S_FALSE, with no action name.
    return give_string(n->pressable ? (n->role == AccessibleRole::link ? "Jump" : "Press") : "", out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr || window_ == nullptr) return E_INVALIDARG;
    if ((flags & SELFLAG_TAKEFOCUS) == 0 || !n->focusable) return S_FALSE;
    // The message carries the node's id and not its index, because the tree may be replaced before
    // the message is handled. S_OK therefore means the request was queued, not that the focus has
    // moved.
    PostMessageW(window_, Accessibility::request_message, request_focus, n->id);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr || window_ == nullptr || !x || !y || !w || !h) return E_INVALIDARG;
    // Node rectangles are in client coordinates and MSAA wants screen ones; only the corner needs
    // converting, the size stays the same.
    POINT p{n->rect.x, n->rect.y};
    ClientToScreen(window_, &p);
    *x = p.x;
    *y = p.y;
    *w = n->rect.width;
    *h = n->rect.height;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* out) override {
    if (out) out->vt = VT_EMPTY;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
    if (out == nullptr || window_ == nullptr) return E_INVALIDARG;
    POINT p{x, y};
    ScreenToClient(window_, &p);
    out->vt = VT_EMPTY;
    // With a window 0, a group 1 and a button 2 inside the group, a point on the button lies in
    // all three rectangles, and counting down finds 2 first.
    for (std::size_t i = tree.size(); i-- > 0;)  // later nodes lie above the ones that hold them
      if (tree[i].rect.contains({p.x, p.y})) {
        out->vt = VT_I4;
        out->lVal = i == 0 ? CHILDID_SELF : static_cast<long>(i);
        return S_OK;
      }
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const AccessibleNode* n = node(child);
    if (n == nullptr || window_ == nullptr) return E_INVALIDARG;
    if (!n->pressable) return DISP_E_MEMBERNOTFOUND;
    PostMessageW(window_, Accessibility::request_message, request_press, n->id);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The node a child id names; null for an unknown one or after the window is gone.
  const AccessibleNode* node(const VARIANT& child) const {
    // The sign is tested before the cast below, which would turn a negative id into a huge index.
    if (window_ == nullptr || child.vt != VT_I4 || child.lVal < 0) return nullptr;
    const auto i = static_cast<std::size_t>(child.lVal);
    return i < tree.size() ? &tree[i] : nullptr;
  }

  HWND window_;
  // Starts at 1 for the reference that Accessibility holds and gives up in its destructor.
  LONG refs_ = 1;
};

Accessibility::Accessibility(HWND window) : window_(window), object_(new WindowAccessible(window)) {}

Accessibility::~Accessibility() {
  // Disconnecting comes first because Release() may delete the object, or leave it alive with
  // readers.
  object_->disconnect();  // readers holding it get errors from now on
  object_->Release();
}

// Nodes are matched by index and id together. If the ids 0, 5, 6 become 0, 5, 9, 6, then indexes 2
// and 3 count as new: they can raise a focus event but no location or name change.
void Accessibility::update(const AccessibleTree& tree) {
  const AccessibleTree before = std::move(object_->tree);
  // The new tree is in place before any event goes out, so a reader that answers an event with a
  // query sees the new state.
  object_->tree = tree;
  for (std::size_t i = 1; i < tree.size(); ++i) {
    const AccessibleNode* old = i < before.size() && before[i].id == tree[i].id ? &before[i] : nullptr;
    const LONG child = static_cast<LONG>(i);
    if (tree[i].focused && (old == nullptr || !old->focused))
      NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, child);
    if (old != nullptr && old->rect != tree[i].rect)
      NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window_, OBJID_CLIENT, child);
    if (old != nullptr && old->name != tree[i].name)
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, child);
  }
}

void Accessibility::tell_focus() {
  for (std::size_t i = 1; i < object_->tree.size(); ++i)
    if (object_->tree[i].focused) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, static_cast<LONG>(i));
}

LRESULT Accessibility::get_object(WPARAM w, LPARAM l) {
  // Both sides are cut to 32 bits because OBJID_CLIENT is negative as a LONG, and the upper half
  // of a 64-bit lParam need not match its sign extension.
  if (static_cast<LONG>(l) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  return LresultFromObject(__uuidof(IAccessible), w, static_cast<IAccessible*>(object_));
}

void Accessibility::handle_request(WPARAM w, LPARAM l, WindowEvents& events) {
  const int id = static_cast<int>(l);
  if (w == request_focus) events.accessible_focus(id);
  if (w == request_press) events.accessible_press(id);
}

}  // namespace forms::win32
