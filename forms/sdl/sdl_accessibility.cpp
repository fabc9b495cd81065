// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// AT-SPI2 over libdbus-1: the application root, the window and one object per
// node under /org/a11y/atspi/accessible/, with the Accessible, Component,
// Action, Application and (for an alert's message) Text interfaces a reader
// asks for, every object at once for a reader's cache, and focus and bounds
// events when the description changes.
#include "forms/sdl/sdl_accessibility.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "forms/sdl/sdl_input.h"
#include "forms/sdl/x11_hints.h"

namespace forms::sdl {

namespace {

// A thread of its own connects to the accessibility bus, registers the application root and
// answers readers' calls about the node tree. The program's thread copies new trees, origins and
// the active window in under a mutex and wakes that thread through a pipe. The thread then signals
// what differs from the state it last told, and keeps the new state as the source of its answers.
// Focus and press requests come back as SDL events, while keys are put to the registry over a
// second connection. After a failed or lost connection nothing is tried again.
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
constexpr const char* kNodePrefix = "/org/a11y/atspi/accessible/";
// Sent with an empty bus name as the reference to no object: the root's parent, or a child index
// out of range.
constexpr const char* kNullPath = "/org/a11y/atspi/null";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
// The same -1 marks a window's missing parent, so asking for the children of this id yields the
// windows.
constexpr int kApplicationId = -1;
// How long finding the bus and registering may take; a program that ends
// sooner waits for it at most twice this on its way out.
constexpr int kConnectTimeoutMs = 1000;  // the application root; nodes are 0 (the window) and up

// After a registry left a key unanswered, keys go straight to the program
// for this long before the registry is asked again.
constexpr Uint32 kRegistryRestMs = 3000;

// Carried in the SDL event's user code by push() and read back by handle() and presses().
enum Request : Sint32 { request_focus = 1, request_press = 2 };

// AT-SPI role numbers.
std::uint32_t atspi_role(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::window:
      return 23;  // frame
    case AccessibleRole::dialog:
      return 16;
    case AccessibleRole::alert:
      return 2;
    case AccessibleRole::grouping:
      return 99;
    case AccessibleRole::text:
      return 29;  // label
    case AccessibleRole::link:
      return 88;
    case AccessibleRole::button:
      return 43;  // push button
    case AccessibleRole::graphic:
      return 27;  // image
  }
  // Reached only by a value outside the listed roles, which is then told as a label.
  return 29;
}

constexpr std::uint32_t kApplicationRole = 75;
constexpr std::uint32_t kAlertRole = 2;
// These are bit positions, not masks: append_states shifts a 64-bit one by them, so focused is 1
// << 12.
enum State : unsigned {
  active = 1,
  enabled = 8,
  focusable = 11,
  focused = 12,
  sensitive = 24,
  showing = 25,
  visible = 30
};

// The counterpart of id_of_path: node 7 becomes /org/a11y/atspi/accessible/7, and that path is
// read back as 7.
std::string path_of(int id) { return id == kApplicationId ? kRootPath : kNodePrefix + std::to_string(id); }

// -1 for the root, the node id for a node path, -2 for anything else.
int id_of_path(const char* path) {
  if (path == nullptr) return -2;
  // The root's path begins with the node prefix too, so it is compared first; further down its
  // letters would make it an unknown path.
  if (std::strcmp(path, kRootPath) == 0) return kApplicationId;
  const std::size_t n = std::strlen(kNodePrefix);
  if (std::strncmp(path, kNodePrefix, n) != 0 || path[n] == 0) return -2;
  int id = 0;
  for (const char* p = path + n; *p; ++p) {
    // The bound is tested before the multiplication, so id cannot overflow: at most 100000 is
    // multiplied, giving 1000009 with a last digit of 9, and one more digit is then refused.
    if (*p < '0' || *p > '9' || id > 100000) return -2;
    id = id * 10 + (*p - '0');
  }
  return id;
}

void append_string(DBusMessageIter* it, const std::string& s) {
  // For strings libdbus takes the address of the character pointer, not the pointer itself, and
  // copies the text into the message. A zero byte inside s would end the text there.
  const char* c = s.c_str();
  dbus_message_iter_append_basic(it, DBUS_TYPE_STRING, &c);
}

void append_int(DBusMessageIter* it, int v) {
  const dbus_int32_t i = v;
  dbus_message_iter_append_basic(it, DBUS_TYPE_INT32, &i);
}

void append_ref(DBusMessageIter* it, const std::string& bus, const std::string& path) {
  // An object reference in AT-SPI is the structure (so): the bus name of the program that owns the
  // object, then the object's path. libdbus accepts only well-formed paths here, such as those
  // path_of makes.
  DBusMessageIter s;
  dbus_message_iter_open_container(it, DBUS_TYPE_STRUCT, nullptr, &s);
  append_string(&s, bus);
  const char* p = path.c_str();
  dbus_message_iter_append_basic(&s, DBUS_TYPE_OBJECT_PATH, &p);
  dbus_message_iter_close_container(it, &s);
}

// Text offsets count characters; the strings are UTF-8.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

int character_count(const std::string& s) {
  // Counts the bytes that begin a character and passes over UTF-8 continuation bytes: "aé" is
  // three bytes but two characters.
  int n = 0;
  for (char c : s) n += starts_character(c) ? 1 : 0;
  return n;
}

std::size_t byte_of_character(const std::string& s, int index) {
  // In "aéb" the characters begin at bytes 0, 1 and 3, so index 2 gives 3. An index equal to the
  // number of characters gives the size of the string, which characters() uses as the end of the
  // last one.
  std::size_t i = 0;
  for (int n = 0; i < s.size(); ++i)
    if (starts_character(s[i]) && n++ == index) return i;
  return s.size();
}

// Characters [start, end) of s, end -1 or past the end meaning to the end.
std::string characters(const std::string& s, int start, int end) {
  const int count = character_count(s);
  // The end is settled before the start because clamp needs its upper bound to be no lower than 0.
  // A start past the end then gives an empty text. For "aéb" from 1 to 2 the bytes run from 1 to
  // 3, which is "é".
  if (end < 0 || end > count) end = count;
  start = std::clamp(start, 0, end);
  const std::size_t from = byte_of_character(s, start);
  return s.substr(from, byte_of_character(s, end) - from);
}

}  // namespace

// Shared between two threads. The program's thread creates and destroys it, writes the description
// under the mutex and asks about keys; the bridge's own thread alone uses bus, own_name and told
// while it runs, so those need no lock.
struct Accessibility::Bridge {
  Uint32 request_event;
  std::mutex mutex;  // guards tree, origin and the box
  AccessibleTree tree;
  // Added to a node's rectangle when a reader asks for screen coordinates; the rectangles
  // themselves are relative to the window.
  Point origin;
  AccessibleTree box;  // empty: no message box open
  Point box_origin;
  bool box_alert = false;
  int active_window = -1;  // the window that has the keyboard: 0, box_node, or -1 for none
  // A pipe that lets the program's thread interrupt poll(): poke() writes to wake[1], run() waits
  // on wake[0].
  int wake[2] = {-1, -1};
  std::atomic<bool> stop{false};
  std::atomic<bool> given_up{false};  // no bus: descriptions are dropped
  DBusConnection* bus = nullptr;
  // The unique name the bus gave this connection. It goes into the references sent to readers, so
  // it must be set before the first of them, the one in embed().
  std::string own_name;
  // A connection of the program's own thread for telling the registry of
  // keys: waiting on it never holds up the answers this thread gives, which
  // a reader may ask for while it decides on a key. Set once by the thread.
  std::atomic<DBusConnection*> keys{nullptr};
  Uint32 registry_rests_until = 0;  // the program's thread's own
  std::thread thread;

  explicit Bridge(Uint32 event) : request_event(event) {
    // Non-blocking: a wake-up nobody reads any more must never stall the loop.
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
      // Without the pipe the thread could not be woken for changes or for stopping, so none is
      // started, and given_up makes later updates return early.
      given_up = true;
      return;
    }
    // Started in the constructor's body, when all the members are constructed, including told,
    // which is declared much further down and which run() reads at once.
    thread = std::thread([this] { run(); });
  }

  // The order matters. The flag is set before the wake-up so that the woken thread sees it, and
  // the thread is joined before the pipe is closed so that it never polls a descriptor that has
  // been closed or given to someone else.
  ~Bridge() {
    stop = true;
    poke();
    if (thread.joinable()) thread.join();
    // The thread has ended by now and can no longer store a connection here. The pointer may be
    // null, which close_connection accepts.
    close_connection(keys.exchange(nullptr));
    for (int fd : wake)
      if (fd >= 0) close(fd);
  }

  void poke() const {
    if (wake[1] >= 0) [[maybe_unused]]
      auto n = write(wake[1], "x", 1);
  }

  static void close_connection(DBusConnection* c) {
    if (c == nullptr) return;
    // libdbus wants a private connection closed before its last reference is dropped; dropping the
    // reference alone does not close it.
    dbus_connection_close(c);
    dbus_connection_unref(c);
  }

  // --- connecting -------------------------------------------------------

  // The session bus named by the environment; never one launched on demand.
  static std::string session_bus_address() {
    // A variable that is set but empty counts as not set. The fallback is the socket named bus in
    // the runtime directory, used only when it exists; an empty result tells the caller that there
    // is no session bus.
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a != nullptr && *a) return a;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == 0) return {};
    const std::string socket = std::string(runtime) + "/bus";
    return access(socket.c_str(), F_OK) == 0 ? "unix:path=" + socket : std::string();
  }

  static std::string accessibility_bus_address() {
    // An address given in the environment is used as it is, without asking the session bus.
    if (const char* a = std::getenv("AT_SPI_BUS_ADDRESS"); a != nullptr && *a) return a;
    const std::string session_address = session_bus_address();
    if (session_address.empty()) return {};
    DBusError err;
    dbus_error_init(&err);
    // A private connection can be closed again below without disturbing a shared session
    // connection that other code in the process may hold.
    DBusConnection* session = dbus_connection_open_private(session_address.c_str(), &err);
    std::string address;
    if (session != nullptr && !dbus_bus_register(session, &err)) {
      dbus_connection_close(session);
      dbus_connection_unref(session);
      session = nullptr;
    }
    if (session != nullptr) {
      // libdbus can end the whole process when a connection is lost. With that switched off,
      // losing the bus costs the program no more than its accessibility.
      dbus_connection_set_exit_on_disconnect(session, false);
      DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
      DBusMessage* reply = dbus_connection_send_with_reply_and_block(session, call, kConnectTimeoutMs, &err);
      const char* a = nullptr;
      // The pointer leads into the reply, so the text is copied into address before the reply is
      // released.
      if (reply != nullptr && dbus_message_get_args(reply, &err, DBUS_TYPE_STRING, &a, DBUS_TYPE_INVALID)) address = a;
      if (reply != nullptr) dbus_message_unref(reply);
      dbus_message_unref(call);
      dbus_connection_close(session);
      dbus_connection_unref(session);
    }
    dbus_error_free(&err);
    return address;
  }

  bool connect() {
    // stop is looked at before the steps that can block, so a program that is ending does not wait
    // for a step that has not begun.
    if (stop) return false;
    const std::string address = accessibility_bus_address();
    if (address.empty()) return false;
    DBusError err;
    dbus_error_init(&err);
    bus = dbus_connection_open_private(address.c_str(), &err);
    if (bus != nullptr) dbus_connection_set_exit_on_disconnect(bus, false);
    const bool registered = bus != nullptr && dbus_bus_register(bus, &err);
    dbus_error_free(&err);
    // A false result may leave bus open; run() closes it, so the failing paths here need not.
    if (!registered) return false;
    // The bus hands out the unique name on registration, so it cannot be read any earlier.
    own_name = dbus_bus_get_unique_name(bus);
    if (stop || !embed()) return false;
    // This may give null, which is not a failure of the whole: readers are still answered, and
    // reader_keeps then leaves the keys to the program.
    keys = open_key_connection(address);
    return true;
  }

  static DBusConnection* open_key_connection(const std::string& address) {
    DBusError err;
    dbus_error_init(&err);
    DBusConnection* c = dbus_connection_open_private(address.c_str(), &err);
    if (c != nullptr) dbus_connection_set_exit_on_disconnect(c, false);
    if (c != nullptr && !dbus_bus_register(c, &err)) {
      close_connection(c);
      c = nullptr;
    }
    dbus_error_free(&err);
    return c;
  }

  // Hands the registry a reference to the application root, from which readers find the program.
  // Only the arrival of a reply counts; its contents are not read. Without one, connect() fails
  // and the bridge gives up.
  bool embed() {
    DBusMessage* call =
        dbus_message_new_method_call("org.a11y.atspi.Registry", kRootPath, "org.a11y.atspi.Socket", "Embed");
    DBusMessageIter it;
    dbus_message_iter_init_append(call, &it);
    append_ref(&it, own_name, kRootPath);
    DBusError err;
    dbus_error_init(&err);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kConnectTimeoutMs, &err);
    dbus_message_unref(call);
    dbus_error_free(&err);
    if (reply == nullptr) return false;
    dbus_message_unref(reply);
    return true;
  }

  void run() {
    if (!connect()) {
      if (bus != nullptr) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
      }
      given_up = true;
      return;  // no bus or no registry: nothing more is tried
    }
    int fd = -1;
    dbus_connection_get_unix_fd(bus, &fd);
    // A description may have come in while the connection was being made. told is still empty at
    // this point, so the windows in it are announced as new.
    tell_changes();
    // Calls that arrived while connect() waited for its replies already sit in libdbus's queue.
    // The socket would not show them as readable, so waiting in poll() first could leave them
    // unanswered.
    serve_pending();
    while (!stop && dbus_connection_get_is_connected(bus)) {
      pollfd fds[2] = {{fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
      // A signal that interrupts the wait leads back to the loop's condition, which looks at stop
      // again.
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents & POLLIN) {
        char buf[64];
        // The wake-ups are taken out before the state is read. A change that comes in between
        // leaves a new byte behind and causes another round, where the opposite order could
        // swallow its wake-up. Several wake-ups read together lead to one comparison with the
        // newest state.
        [[maybe_unused]] auto n = read(wake[0], buf, sizeof buf);
        tell_changes();
      }
      // Hang-up and error also lead to a read, because it is by reading that libdbus notices the
      // lost connection, which then ends the loop.
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) dbus_connection_read_write(bus, 0);
      serve_pending();
    }
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    given_up = true;  // the bus went away: it is not looked for again
  }

  void serve_pending() {
    // Empties the queue, since one read from the socket can bring several messages. Signals and
    // stray replies are dropped; only method calls get an answer. Sending merely queues a message,
    // so the flush at the end is what gets the answers out.
    while (DBusMessage* m = dbus_connection_pop_message(bus)) {
      if (dbus_message_get_type(m) == DBUS_MESSAGE_TYPE_METHOD_CALL) answer(m);
      dbus_message_unref(m);
    }
    dbus_connection_flush(bus);
  }

  // --- keys (the program's thread) --------------------------------------

  // Asks the registry's listeners (a screen reader) whether they keep the key.
  bool reader_keeps(const ReaderKey& k, unsigned keycode, Uint32 time) {
    DBusConnection* c = keys.load();
    // With no connection, no key symbol, or during the rest after a timeout, the key goes to the
    // program without any waiting. SDL_TICKS_PASSED compares by difference, so it still works when
    // the tick counter wraps round.
    if (c == nullptr || k.keysym == 0 || !SDL_TICKS_PASSED(SDL_GetTicks(), registry_rests_until)) return false;
    if (!dbus_connection_get_is_connected(c)) {
      close_connection(keys.exchange(nullptr));  // the bus went away: keys go to the program alone
      return false;
    }
    // Late answers to keys asked about before are of no use any more.
    while (DBusMessage* stale = dbus_connection_pop_message(c)) dbus_message_unref(stale);
    DBusMessage* call =
        dbus_message_new_method_call("org.a11y.atspi.Registry", "/org/a11y/atspi/registry/deviceeventcontroller",
                                     "org.a11y.atspi.DeviceEventController", "NotifyListenersSync");
    DBusMessageIter it, st;
    dbus_message_iter_init_append(call, &it);
    dbus_message_iter_open_container(&it, DBUS_TYPE_STRUCT, nullptr, &st);
    const dbus_uint32_t type = k.pressed ? 0 : 1;
    const dbus_int32_t id = static_cast<dbus_int32_t>(k.keysym);
    // The registry takes the keycode and the modifiers as 16-bit numbers, as toolkits send them.
    const dbus_int16_t hw = static_cast<dbus_int16_t>(keycode), mods = static_cast<dbus_int16_t>(k.modifiers);
    const dbus_int32_t stamp = static_cast<dbus_int32_t>(time);
    const dbus_bool_t text = k.is_text;
    // The order and types of these fields form the structure (uinnisb) that the registry expects;
    // changing either makes the call one it does not know.
    dbus_message_iter_append_basic(&st, DBUS_TYPE_UINT32, &type);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_INT32, &id);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_INT16, &hw);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_INT16, &mods);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_INT32, &stamp);
    append_string(&st, k.text);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_BOOLEAN, &text);
    dbus_message_iter_close_container(&it, &st);
    DBusError err;
    dbus_error_init(&err);
    // This holds up the program's thread, and with it the handling of the key, until the answer
    // comes or key_timeout_ms has passed.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(c, call, Accessibility::key_timeout_ms, &err);
    dbus_message_unref(call);
    dbus_bool_t kept = false;
    if (reply != nullptr) {
      // An answer that carries no boolean counts as not kept, so the program still gets the key.
      if (!dbus_message_get_args(reply, nullptr, DBUS_TYPE_BOOLEAN, &kept, DBUS_TYPE_INVALID)) kept = false;
      dbus_message_unref(reply);
    } else if (dbus_error_has_name(&err, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&err, DBUS_ERROR_TIMEOUT)) {
      // Only silence starts the rest; an error that comes back promptly does not. A timeout
      // noticed at tick 10000 leaves keys with the program until tick 13000, so a stuck reader
      // does not delay each key in turn.
      registry_rests_until = SDL_GetTicks() + kRegistryRestMs;
    }
    dbus_error_free(&err);
    return kept;
  }

  // --- events -----------------------------------------------------------

  void signal(int id, const char* member, const char* detail, int detail1, const Rect* bounds,
              const char* iface = "org.a11y.atspi.Event.Object") {
    DBusMessage* s = dbus_message_new_signal(path_of(id).c_str(), iface, member);
    DBusMessageIter it, v, st, dict;
    // The body has the form AT-SPI events share, siiva{sv}: a detail, two numbers, a value and a
    // map of properties. The value is the rectangle when bounds is given and the number 0
    // otherwise; the map is sent even though it is empty, as the signature includes it.
    dbus_message_iter_init_append(s, &it);
    append_string(&it, detail);
    append_int(&it, detail1);
    append_int(&it, 0);
    if (bounds) {
      dbus_message_iter_open_container(&it, DBUS_TYPE_VARIANT, "(iiii)", &v);
      dbus_message_iter_open_container(&v, DBUS_TYPE_STRUCT, nullptr, &st);
      for (int n : {bounds->x, bounds->y, bounds->width, bounds->height}) append_int(&st, n);
      dbus_message_iter_close_container(&v, &st);
    } else {
      dbus_message_iter_open_container(&it, DBUS_TYPE_VARIANT, "i", &v);
      append_int(&v, 0);
    }
    dbus_message_iter_close_container(&it, &v);
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
    dbus_message_iter_close_container(&it, &dict);
    dbus_connection_send(bus, s, nullptr);
    dbus_message_unref(s);
  }

  void tell_changes() {
    // Works on a copy of the newest state and compares it with told. Windows that came or went are
    // signalled first, then activation, then focus and bounds, so a reader knows a window before
    // it hears of something inside it.
    View v = view();
    const AccessibleTree& now = v.tree;
    tell_windows_changed(now);
    const int was_active = told.active_window;
    const int active = v.active_window != was_active ? tell_activation(now, v.active_window) : was_active;
    for (const AccessibleNode& n : now) {
      const AccessibleNode* before = told.find(n.id);
      // A control has the focus only while its window has the keyboard, as toolkits tell it: readers hear
      // the window before its focus, and a window that becomes active tells its focus again.
      const bool had = before != nullptr && has_focus(told.tree, *before, was_active);
      const bool has = has_focus(now, n, v.active_window);
      if (has != had) signal(n.id, "StateChanged", "focused", has ? 1 : 0, nullptr);
      // A node that is new has no earlier rectangle and raises no bounds event. Nodes that have
      // gone are not visited here at all.
      if (before != nullptr && before->rect != n.rect) signal(n.id, "BoundsChanged", "", 0, &n.rect);
    }
    // tell_activation gives -1 when the active window has no node yet. Storing that instead of the
    // real id makes the next call see a difference, and so the activation is told once the
    // window's node has arrived.
    v.active_window = active;
    // Replaced last, since the comparisons above need the old state. The references into v, such
    // as now, must not be used after the move.
    told = std::move(v);
    dbus_connection_flush(bus);
  }

  // The window (a node without parent) that holds node `id`.
  static int window_of(const AccessibleTree& t, int id) {
    // The limit of 64 steps ends the climb if parents ever form a circle. That case gives -1, as
    // does a parent that is not in the tree.
    for (int guard = 0; guard < 64; ++guard) {
      const AccessibleNode* n = nullptr;
      for (const AccessibleNode& o : t)
        if (o.id == id) n = &o;
      if (n == nullptr) return -1;
      if (n->parent < 0) return n->id;
      id = n->parent;
    }
    return -1;
  }

  // The window that lost the keyboard is deactivated, the one that took it activated, as toolkits tell it;
  // returns the window now told active (-1 for none).
  int tell_activation(const AccessibleTree& now, int active) {
    // A window that has gone gets no deactivation; its removal has been told already by
    // tell_windows_changed.
    if (has_node(now, told.active_window)) {
      signal(told.active_window, "Deactivate", "", 0, nullptr, "org.a11y.atspi.Event.Window");
      signal(told.active_window, "StateChanged", "active", 0, nullptr);
    }
    if (!has_node(now, active)) return -1;
    signal(active, "Activate", "", 0, nullptr, "org.a11y.atspi.Event.Window");
    signal(active, "StateChanged", "active", 1, nullptr);
    return active;
  }

  static bool has_focus(const AccessibleTree& t, const AccessibleNode& n, int active_window) {
    // The flag alone is not enough: while a message box is open, the window and the box may each
    // have a node marked focused, and only the one in the active window counts.
    return n.focused && window_of(t, n.id) == active_window;
  }

  static bool has_node(const AccessibleTree& t, int id) {
    for (const AccessibleNode& n : t)
      if (n.id == id) return true;
    return false;
  }

  // The place of window `id` among the application's children.
  static int window_index(const AccessibleTree& t, int id) {
    // Counts the windows that stand before id and skips the nodes inside them. With a window, its
    // button and then the box's window in the tree, the box's index is 1.
    int i = 0;
    for (const AccessibleNode& n : t) {
      if (n.id == id) return i;
      if (n.parent < 0) ++i;
    }
    return -1;
  }

  // Windows (the message box) that came or went since readers were last told.
  void tell_windows_changed(const AccessibleTree& now) {
    for (const AccessibleNode& n : now)
      if (n.parent < 0 && !has_node(told.tree, n.id)) signal_child("add", window_index(now, n.id), n.id);
    // A removed window is missing from the new tree, so its index is taken from the old one, where
    // readers last knew it.
    for (const AccessibleNode& n : told.tree)
      if (n.parent < 0 && !has_node(now, n.id)) signal_child("remove", window_index(told.tree, n.id), n.id);
  }

  void signal_child(const char* detail, int index, int child) {
    // Windows are children of the root, so the signal comes from the root's path. Its value is a
    // reference to the child, which signal() cannot send.
    DBusMessage* s = dbus_message_new_signal(kRootPath, "org.a11y.atspi.Event.Object", "ChildrenChanged");
    DBusMessageIter it, v, dict;
    dbus_message_iter_init_append(s, &it);
    append_string(&it, detail);
    append_int(&it, index);
    append_int(&it, 0);
    dbus_message_iter_open_container(&it, DBUS_TYPE_VARIANT, "(so)", &v);
    append_ref(&v, own_name, path_of(child));
    dbus_message_iter_close_container(&it, &v);
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &dict);
    dbus_message_iter_close_container(&it, &dict);
    dbus_connection_send(bus, s, nullptr);
    dbus_message_unref(s);
  }

  // --- answers ----------------------------------------------------------

  struct View {           // what one answer reads, copied under the lock
    AccessibleTree tree;  // the window's nodes, then the box's
    Point origin;
    Point box_origin;
    bool box_alert = false;
    int active_window = -1;
    // Ids from box_node upwards belong to the message box, which has a place on the screen of its
    // own.
    Point origin_of(const AccessibleNode& n) const { return n.id >= box_node ? box_origin : origin; }
    // The flag belongs to the box's window node alone and makes it an alert whatever role the node
    // itself has.
    bool is_alert(const AccessibleNode* n) const { return n != nullptr && n->id == box_node && box_alert; }
    // An alert's text is its message, which readers read from its Text interface.
    bool has_text(const AccessibleNode* n) const {
      return n != nullptr && (is_alert(n) || n->role == AccessibleRole::alert) && !n->description.empty();
    }
    const AccessibleNode* find(int id) const {
      for (const AccessibleNode& n : tree)
        if (n.id == id) return &n;
      return nullptr;
    }
    std::vector<int> children(int id) const {
      std::vector<int> c;
      // The result keeps the order of the tree, and child indexes are positions in it. The last
      // test keeps a node that names itself as parent from being listed as its own child.
      for (const AccessibleNode& n : tree)
        if (n.parent == (id == kApplicationId ? -1 : id) && n.id != id) c.push_back(n.id);
      return c;
    }
  };

  // What the events have told readers so far (the thread's own). Answers read this, never the program's
  // newer state: a reader that asks on its own, on a key it heard as the program did, finds a window, its
  // activation or its focus only once the events that tell of them have gone out ahead of the answer, so
  // it never takes them silently from an answer and then hears the event say nothing new.
  View told;

  View view() {
    // The lock is held just for the copying. Signals are sent after it is released, so the
    // program's thread never waits for the bus in order to update the description. The window's
    // nodes come first, which name_of relies on.
    std::lock_guard lock(mutex);
    AccessibleTree all = tree;
    all.insert(all.end(), box.begin(), box.end());
    return View{std::move(all), origin, box_origin, box_alert, active_window};
  }

  void refuse(DBusMessage* m, const char* error, const char* text) {
    // A caller waits for a reply to its call, so a refusal is sent as an error instead of leaving
    // the call to time out.
    DBusMessage* r = dbus_message_new_error(m, error, text);
    dbus_connection_send(bus, r, nullptr);
    dbus_message_unref(r);
  }

  void answer(DBusMessage* m) {
    const char* iface = dbus_message_get_interface(m);
    const char* member = dbus_message_get_member(m);
    // D-Bus allows a call to leave out its interface. Such a call is refused here, as the
    // comparisons below need both names.
    if (iface == nullptr || member == nullptr) return refuse(m, DBUS_ERROR_UNKNOWN_METHOD, "no such method");
    if (std::strcmp(iface, "org.freedesktop.DBus.Introspectable") == 0 ||
        std::strcmp(iface, "org.freedesktop.DBus.Peer") == 0)
      return refuse(m, DBUS_ERROR_UNKNOWN_METHOD, "not offered");
    // Dealt with before the path is looked at, because the cache has an object path of its own
    // that stands for no node.
    if (std::strcmp(iface, "org.a11y.atspi.Cache") == 0 && std::strcmp(member, "GetItems") == 0) return answer_cache(m);
    const int id = id_of_path(dbus_message_get_path(m));
    const View& v = told;
    const AccessibleNode* node = v.find(id);
    // From here on a null node means the application root and nothing else, which the functions
    // below rely on.
    if (id != kApplicationId && node == nullptr) return refuse(m, DBUS_ERROR_UNKNOWN_OBJECT, "no such node");
    // The reply is filled in by the function that is chosen. If that function does not know the
    // member it returns false, and the unsent reply is dropped in favour of an error.
    DBusMessage* r = dbus_message_new_method_return(m);
    DBusMessageIter it;
    dbus_message_iter_init_append(r, &it);
    bool known = true;
    // The conditions on the node below match the interfaces that append_interfaces lists for it. A
    // change to one has to be made to the other, or readers are offered an interface that is then
    // refused.
    if (std::strcmp(iface, kProperties) == 0)
      known = property(m, member, v, id, node, &it);
    else if (std::strcmp(iface, kAccessible) == 0)
      known = accessible(m, member, v, id, node, &it);
    else if (std::strcmp(iface, kComponent) == 0 && node != nullptr)
      known = component(m, member, v, *node, &it);
    else if (std::strcmp(iface, kAction) == 0 && node != nullptr && node->pressable)
      known = action(member, *node, &it);
    else if (std::strcmp(iface, kText) == 0 && v.has_text(node))
      known = text(m, member, *node, &it);
    else if (std::strcmp(iface, kApplication) == 0 && id == kApplicationId)
      known = application(member, &it);
    else
      known = false;
    if (known)
      dbus_connection_send(bus, r, nullptr);
    else
      refuse(m, DBUS_ERROR_UNKNOWN_METHOD, "no such method");
    dbus_message_unref(r);
  }

  // Every node as a reader keeps it: its place, interfaces, name, role,
  // description and states. A reader's library keeps these states and
  // changes them as the events come, so a reader that looks for the focus
  // while the program is already moving it (a key both of them saw) finds it
  // where the events have told it so far, and then hears the event.
  void answer_cache(DBusMessage* m) {
    const View& v = told;
    DBusMessage* r = dbus_message_new_method_return(m);
    DBusMessageIter it, arr;
    dbus_message_iter_init_append(r, &it);
    dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)", &arr);
    // Only nodes are listed. The application root is not an item itself, though the items refer to
    // it.
    for (const AccessibleNode& n : v.tree) append_cache_item(&arr, v, n);
    dbus_message_iter_close_container(&it, &arr);
    dbus_connection_send(bus, r, nullptr);
    dbus_message_unref(r);
  }

  void append_cache_item(DBusMessageIter* arr, const View& v, const AccessibleNode& n) {
    DBusMessageIter st;
    dbus_message_iter_open_container(arr, DBUS_TYPE_STRUCT, nullptr, &st);
    // The fields must follow the signature opened in answer_cache: the node, the application, the
    // parent, the index, the number of children, the interfaces, the name, the role, the
    // description and the states.
    append_ref(&st, own_name, path_of(n.id));
    append_ref(&st, own_name, kRootPath);
    append_parent(&st, n.id, &n);
    append_int(&st, index_in_parent(v, n.id, &n));
    append_int(&st, static_cast<int>(v.children(n.id).size()));
    append_interfaces(&st, v, &n);
    append_string(&st, n.name);
    const dbus_uint32_t role = role_of(v, &n);
    dbus_message_iter_append_basic(&st, DBUS_TYPE_UINT32, &role);
    append_string(&st, n.description);
    append_states(&st, v, &n);
    dbus_message_iter_close_container(arr, &st);
  }

  static std::string name_of(const View& v, const AccessibleNode* node) {
    if (node != nullptr) return node->name;
    // The application has no name of its own and takes that of the first node in the tree.
    return v.tree.empty() ? std::string() : v.tree.front().name;
  }

  // Gives -2 for the root, which has no parent, and the root's id for a window. The node may be
  // null only when id is the root's, as it is read in the other cases.
  static int parent_of(int id, const AccessibleNode* node) {
    if (id == kApplicationId) return -2;
    return node->parent < 0 ? kApplicationId : node->parent;
  }

  void append_parent(DBusMessageIter* it, int id, const AccessibleNode* node) {
    const int p = parent_of(id, node);
    if (p == -2)
      append_ref(it, "", kNullPath);
    else
      append_ref(it, own_name, path_of(p));
  }

  bool property(DBusMessage* m, const char* member, const View& v, int id, const AccessibleNode* node,
                DBusMessageIter* it) {
    const char* iface = nullptr;
    const char* name = nullptr;
    if (std::strcmp(member, "Set") == 0) return true;  // the registry sets the application's Id: kept nowhere
    if (std::strcmp(member, "Get") != 0) return false;
    // Both arguments have to be strings. The interface is read but not compared, so a property is
    // found by its name alone.
    if (!dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
      return false;
    DBusMessageIter var;
    const std::string prop = name;
    // Each branch that goes on to the end opens the variant exactly once, with the type of its
    // value, and the close after the branches relies on that. The branch for unknown names returns
    // before it opens one.
    auto open = [&](const char* sig) { dbus_message_iter_open_container(it, DBUS_TYPE_VARIANT, sig, &var); };
    if (prop == "Name" || prop == "Description" || prop == "Locale" || prop == "AccessibleId" ||
        prop == "ToolkitName" || prop == "Version" || prop == "AtspiVersion") {
      std::string s;
      if (prop == "Name") s = name_of(v, node);
      if (prop == "Description" && node) s = node->description;
      if (prop == "Locale") s = "pt_BR";
      if (prop == "ToolkitName") s = "forms";
      if (prop == "Version") s = "1";
      if (prop == "AtspiVersion") s = "2.1";
      open("s");
      append_string(&var, s);
    } else if (prop == "ChildCount" || prop == "Id" || prop == "NActions" || prop == "CharacterCount" ||
               prop == "CaretOffset") {
      open("i");
      // Id and CaretOffset fall through to 0. A character count is given only where the node has a
      // Text interface, so the two always agree.
      append_int(&var, prop == "ChildCount"       ? static_cast<int>(v.children(id).size())
                       : prop == "NActions"       ? (node && node->pressable ? 1 : 0)
                       : prop == "CharacterCount" ? (v.has_text(node) ? character_count(node->description) : 0)
                                                  : 0);
    } else if (prop == "Parent") {
      open("(so)");
      append_parent(&var, id, node);
    } else {
      return false;
    }
    dbus_message_iter_close_container(it, &var);
    return true;
  }

  bool accessible(DBusMessage* m, const char* member, const View& v, int id, const AccessibleNode* node,
                  DBusMessageIter* it) {
    const std::string call = member;
    if (call == "GetChildAtIndex") {
      // An argument that cannot be read leaves -1, which is answered like any index out of range,
      // with the null reference.
      dbus_int32_t i = -1;
      dbus_message_get_args(m, nullptr, DBUS_TYPE_INT32, &i, DBUS_TYPE_INVALID);
      const std::vector<int> c = v.children(id);
      if (i < 0 || static_cast<std::size_t>(i) >= c.size())
        append_ref(it, "", kNullPath);
      else
        append_ref(it, own_name, path_of(c[static_cast<std::size_t>(i)]));
    } else if (call == "GetChildren") {
      DBusMessageIter arr;
      dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(so)", &arr);
      for (int c : v.children(id)) append_ref(&arr, own_name, path_of(c));
      dbus_message_iter_close_container(it, &arr);
    } else if (call == "GetIndexInParent") {
      // Uses the same list of children as GetChildAtIndex, so asking the parent for the child at
      // this index leads back to the node.
      append_int(it, index_in_parent(v, id, node));
    } else if (call == "GetRole") {
      const dbus_uint32_t role = role_of(v, node);
      dbus_message_iter_append_basic(it, DBUS_TYPE_UINT32, &role);
    } else if (call == "GetRoleName" || call == "GetLocalizedRoleName") {
      append_string(it, v.is_alert(node) ? "alert" : node ? std::string(role_name(node->role)) : "application");
    } else if (call == "GetState") {
      append_states(it, v, node);
    } else if (call == "GetAttributes") {
      DBusMessageIter arr;
      dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "{ss}", &arr);
      dbus_message_iter_close_container(it, &arr);
    } else if (call == "GetRelationSet") {
      append_relations(it, v, node);
    } else if (call == "GetApplication") {
      append_ref(it, own_name, kRootPath);
    } else if (call == "GetInterfaces") {
      append_interfaces(it, v, node);
    } else {
      return false;
    }
    return true;
  }

  static int index_in_parent(const View& v, int id, const AccessibleNode* node) {
    if (id == kApplicationId) return -1;
    const std::vector<int> siblings = v.children(parent_of(id, node));
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == id) return static_cast<int>(i);
    return 0;
  }

  static dbus_uint32_t role_of(const View& v, const AccessibleNode* node) {
    // The alert test comes before the node's own role, because a message box's window node need
    // not carry the alert role. Without a node it is the application.
    return v.is_alert(node) ? kAlertRole : node ? atspi_role(node->role) : kApplicationRole;
  }

  static void append_interfaces(DBusMessageIter* it, const View& v, const AccessibleNode* node) {
    DBusMessageIter arr;
    dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "s", &arr);
    append_string(&arr, kAccessible);
    if (node) append_string(&arr, kComponent);
    if (node && node->pressable) append_string(&arr, kAction);
    if (v.has_text(node)) append_string(&arr, kText);
    if (!node) append_string(&arr, kApplication);
    dbus_message_iter_close_container(it, &arr);
  }

  // Described-by from a node to its description's texts, description-for back.
  void append_relations(DBusMessageIter* it, const View& v, const AccessibleNode* node) {
    // Nodes store only described_by, so the way back is found by searching the tree. If node 5 is
    // described by node 3, asking node 5 gives described-by 3, and asking node 3 gives
    // description-for 5.
    constexpr dbus_uint32_t kDescriptionFor = 17, kDescribedBy = 18;
    std::vector<int> describes;
    if (node != nullptr)
      for (const AccessibleNode& n : v.tree)
        for (int d : n.described_by)
          if (d == node->id) describes.push_back(n.id);
    DBusMessageIter arr;
    dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(ua(so))", &arr);
    auto relation = [&](dbus_uint32_t type, const std::vector<int>& targets) {
      // A relation without targets is left out altogether instead of being sent with an empty
      // list.
      if (targets.empty()) return;
      DBusMessageIter st, refs;
      dbus_message_iter_open_container(&arr, DBUS_TYPE_STRUCT, nullptr, &st);
      dbus_message_iter_append_basic(&st, DBUS_TYPE_UINT32, &type);
      dbus_message_iter_open_container(&st, DBUS_TYPE_ARRAY, "(so)", &refs);
      for (int t : targets) append_ref(&refs, own_name, path_of(t));
      dbus_message_iter_close_container(&st, &refs);
      dbus_message_iter_close_container(&arr, &st);
    };
    if (node != nullptr) relation(kDescribedBy, node->described_by);
    relation(kDescriptionFor, describes);
    dbus_message_iter_close_container(it, &arr);
  }

  static void append_states(DBusMessageIter* it, const View& v, const AccessibleNode* node) {
    // Nodes begin with these four states and gain the others below. A focusable button that has
    // the focus ends with bits 8, 11, 12, 24, 25 and 30, which is 0x43001900.
    std::uint64_t bits = (1ull << enabled) | (1ull << sensitive) | (1ull << showing) | (1ull << visible);
    if (node && node->parent < 0 && node->id == v.active_window) bits |= 1ull << active;
    if (node && node->focusable) bits |= 1ull << focusable;
    if (node && has_focus(v.tree, *node, v.active_window)) bits |= 1ull << focused;
    // The application root is told with no states at all, so what was gathered above is cleared.
    if (!node) bits = 0;
    DBusMessageIter arr;
    dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "u", &arr);
    // The set is sent as two 32-bit words, the low half first. The states used here all lie below
    // 32, so the second word is 0, but it is sent all the same.
    for (int half = 0; half < 2; ++half) {
      const dbus_uint32_t word = static_cast<dbus_uint32_t>(bits >> (32 * half));
      dbus_message_iter_append_basic(&arr, DBUS_TYPE_UINT32, &word);
    }
    dbus_message_iter_close_container(it, &arr);
  }

  bool component(DBusMessage* m, const char* member, const View& v, const AccessibleNode& node, DBusMessageIter* it) {
    const std::string call = member;
    dbus_uint32_t coords = 0;
    if (call == "GetExtents") {
      dbus_message_get_args(m, nullptr, DBUS_TYPE_UINT32, &coords, DBUS_TYPE_INVALID);
      // A rectangle at 10, 20 in a window whose origin is 300, 200 is told as 310, 220 on the
      // screen and as 10, 20 within the window. An argument that cannot be read leaves coords at
      // 0, which means the screen.
      const Point o = coords == 0 ? v.origin_of(node) : Point{0, 0};  // 0: screen, else window
      DBusMessageIter st;
      dbus_message_iter_open_container(it, DBUS_TYPE_STRUCT, nullptr, &st);
      for (int n : {node.rect.x + o.x, node.rect.y + o.y, node.rect.width, node.rect.height}) append_int(&st, n);
      dbus_message_iter_close_container(it, &st);
    } else if (call == "GrabFocus") {
      // The answer says whether the node can take the focus, not that it has it. The program moves
      // the focus later, when it handles the event, and readers hear of it through the focused
      // signal.
      const dbus_bool_t ok = node.focusable;
      if (ok) push(request_focus, node.id);
      dbus_message_iter_append_basic(it, DBUS_TYPE_BOOLEAN, &ok);
    } else if (call == "GetLayer") {
      const dbus_uint32_t layer = node.parent < 0 ? 7 : 3;  // window, widget
      dbus_message_iter_append_basic(it, DBUS_TYPE_UINT32, &layer);
    } else {
      return false;
    }
    return true;
  }

  bool action(const char* member, const AccessibleNode& node, DBusMessageIter* it) {
    const std::string call = member;
    const std::string name = node.role == AccessibleRole::link ? "jump" : "click";
    if (call == "DoAction") {
      // The press is only queued, and the answer goes out before the program has acted on it. The
      // index in the call is not read, since a pressable node has a single action.
      push(request_press, node.id);
      const dbus_bool_t ok = true;
      dbus_message_iter_append_basic(it, DBUS_TYPE_BOOLEAN, &ok);
    } else if (call == "GetName" || call == "GetLocalizedName") {
      append_string(it, name);
    } else if (call == "GetDescription") {
      append_string(it, "");
    } else if (call == "GetKeyBinding") {
      append_string(it, node.shortcut);
    } else if (call == "GetActions") {
      DBusMessageIter arr, st;
      dbus_message_iter_open_container(it, DBUS_TYPE_ARRAY, "(sss)", &arr);
      dbus_message_iter_open_container(&arr, DBUS_TYPE_STRUCT, nullptr, &st);
      append_string(&st, name);
      append_string(&st, "");
      append_string(&st, node.shortcut);
      dbus_message_iter_close_container(&arr, &st);
      dbus_message_iter_close_container(it, &arr);
    } else {
      return false;
    }
    return true;
  }

  // The read-only text of an alert: its characters and a caret at the start.
  static bool text(DBusMessage* m, const char* member, const AccessibleNode& node, DBusMessageIter* it) {
    const std::string call = member;
    if (call == "GetText") {
      // These values ask for the whole text and stay in force when the arguments cannot be read.
      dbus_int32_t start = 0, end = -1;
      dbus_message_get_args(m, nullptr, DBUS_TYPE_INT32, &start, DBUS_TYPE_INT32, &end, DBUS_TYPE_INVALID);
      append_string(it, characters(node.description, start, end));
    } else if (call == "GetCaretOffset") {
      append_int(it, 0);
    } else if (call == "GetNSelections") {
      append_int(it, 0);
    } else {
      return false;
    }
    return true;
  }

  bool application(const char* member, DBusMessageIter* it) {
    const std::string call = member;
    if (call == "GetLocale") {
      append_string(it, "pt_BR");
    } else if (call == "GetApplicationBusAddress") {
      append_string(it, "");
    } else {
      return false;
    }
    return true;
  }

  void push(Request kind, int id) const {
    SDL_Event e{};
    e.type = request_event;
    e.user.code = kind;
    // The id travels inside the pointer itself, so there is nothing to allocate or free; handle()
    // and presses() cast it back. SDL allows events to be pushed from any thread, which is how a
    // request crosses to the program's thread.
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
    SDL_PushEvent(&e);
  }
};

// SDL gives the largest Uint32 when it has no event numbers left. update() tests for that and then
// never creates the bridge.
Accessibility::Accessibility() : request_event_(SDL_RegisterEvents(1)) {}

// Defined here because destroying bridge_ needs the complete Bridge type. It also ends the thread,
// through Bridge's destructor.
Accessibility::~Accessibility() = default;

void Accessibility::update(const AccessibleTree& tree, Point origin) {
  if (request_event_ == static_cast<Uint32>(-1)) return;
  // The thread and the connection start with the first description, so the other methods have to
  // cope with a missing bridge.
  if (!bridge_) bridge_ = std::make_unique<Bridge>(request_event_);
  if (bridge_->given_up) return;
  {
    std::lock_guard lock(bridge_->mutex);
    bridge_->tree = tree;
    bridge_->origin = origin;
    // set_active may have been called before the bridge existed, so the remembered window is
    // passed on here with each description.
    bridge_->active_window = active_;
  }
  // Woken after the lock is released, so that the thread does not run straight into a mutex that
  // is still held.
  bridge_->poke();
}

bool Accessibility::reader_takes(const SDL_KeyboardEvent& key, SDL_Window* window) {
  if (!bridge_) return false;
  const auto code = static_cast<std::size_t>(key.keysym.scancode);
  // The list grows to the largest scancode seen: scancode 44 makes it 45 entries long, with the
  // new ones false.
  if (kept_.size() <= code) kept_.resize(code + 1, false);
  const ReaderKey k = reader_key_of(key);
  // Releases are put to the reader as well, so that it hears both halves of a keystroke, although
  // its answer to a release is not used.
  const bool kept = bridge_->reader_keeps(k, x11_keycode(window, k.keysym), key.timestamp);
  if (k.pressed) {
    kept_[code] = kept;
    return kept;
  }
  // A release goes where its press went, whatever the reader says of it.
  const bool press_kept = kept_[code];
  kept_[code] = false;
  return press_kept;
}

void Accessibility::show_box(const AccessibleTree& box, Point origin, bool alert) {
  // Unlike update(), this does not create the bridge: a box shown before the first description is
  // not told to readers.
  if (!bridge_ || bridge_->given_up) return;
  {
    std::lock_guard lock(bridge_->mutex);
    bridge_->box = box;
    bridge_->box_origin = origin;
    bridge_->box_alert = alert;
  }
  bridge_->poke();
}

// An empty tree takes the box's nodes away, and the next comparison tells readers that its window
// was removed.
void Accessibility::close_box() { show_box({}, {}, false); }

void Accessibility::set_active(int window) {
  // Remembered even without a bridge, for update() to pass on later.
  active_ = window;
  if (!bridge_ || bridge_->given_up) return;
  {
    std::lock_guard lock(bridge_->mutex);
    // An unchanged window needs no wake-up, so repeated calls cost the thread nothing.
    if (bridge_->active_window == window) return;
    bridge_->active_window = window;
  }
  bridge_->poke();
}

bool Accessibility::presses(const SDL_Event& e, int id) const {
  // handle() drops requests for a box's nodes, so a press on one of its buttons has to be
  // recognised here, by its id.
  return request_event_ != static_cast<Uint32>(-1) && e.type == request_event_ && e.user.code == request_press &&
         static_cast<int>(reinterpret_cast<std::intptr_t>(e.user.data1)) == id;
}

bool Accessibility::handle(const SDL_Event& e, WindowEvents& events) const {
  // True means that the event was one of these requests and is dealt with, even if nothing came of
  // it; false leaves it to the caller. The first test keeps an unregistered event number from
  // matching.
  if (request_event_ == static_cast<Uint32>(-1) || e.type != request_event_) return false;
  const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(e.user.data1));
  if (id >= box_node) return true;  // for a message box that has closed
  if (e.user.code == request_focus) events.accessible_focus(id);
  if (e.user.code == request_press) events.accessible_press(id);
  return true;
}

}  // namespace forms::sdl
