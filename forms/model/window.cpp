// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Building a window from its description, finding controls, hit-testing and
// binding handlers by name.
#include "forms/model/window.h"

#include <algorithm>

namespace forms {

// Names are compared exactly and the first match wins. The window keeps ownership of the control
// it returns. While build_window() is still running, this sees only the controls added so far.
Control* Window::find(std::string_view wanted) const {
  for (const auto& c : controls)
    if (c->name == wanted) return c.get();
  return nullptr;
}

// Each control's bounds are relative to its parent, so the position of every ancestor is added and
// the scroll is taken off once at the end. A control at (10, 5) in a frame at (20, 30), with the
// window scrolled by (0, 8), lands at (30, 27).
Rect Window::client_rect(const Control& c) const {
  Rect r = c.bounds;
  for (const Control* p = c.parent; p != nullptr; p = p->parent) r = r.offset(p->bounds.x, p->bounds.y);
  return r.offset(-scroll.x, -scroll.y);
}

std::vector<Control*> Window::stacking_order(const Control* container) const {
  // Window-less controls are painted on their container's surface, below every
  // windowed control; among each sort, later-created controls lie above.
  std::vector<Control*> order;
  // The first pass takes the window-less controls and the second the windowed ones. Windowed A,
  // window-less B and windowed C, created in that order, give B, A, C. Only direct children of the
  // container are listed.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : controls)
      if (c->parent == container && c->windowless() == (pass == 0)) order.push_back(c.get());
  return order;
}

// Descends one container at a time, so a child is reached only where its parent is itself hit. A
// hidden frame hides its children here, and the part of a child outside its frame cannot be hit.
Control* Window::control_at(Point p) const {
  const Control* container = nullptr;
  Control* found = nullptr;
  for (;;) {
    Control* hit = nullptr;
    const auto order = stacking_order(container);
    // The order runs from bottom to top, so walking it backwards makes the first hit the topmost
    // one.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      if (!(*it)->hidden && client_rect(**it).contains(p)) {
        hit = *it;
        break;
      }
    // Nothing deeper was hit: the answer is the last container entered, or null if this is still
    // the window's own level.
    if (hit == nullptr) return found;
    found = hit;
    if (!hit->is_container()) return found;
    container = hit;
  }
}

bool shown(const Control& c) {
  for (const Control* p = &c; p != nullptr; p = p->parent)
    if (p->hidden) return false;
  return true;
}

// The answer can change once a click handler is attached, so ask after the handlers are bound.
bool focusable(const Control& c) {
  return shown(c) && c.tab_index >= 0 && (c.kind->takes_focus || static_cast<bool>(c.on_click));
}

std::vector<Control*> focus_order(const Window& window) {
  std::vector<Control*> order;
  for (const auto& c : window.controls)
    if (focusable(*c)) order.push_back(c.get());
  // The sort must be stable to keep ties in creation order: tab indexes 2, 0, 2 give the second
  // control, then the first, then the third.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tab_index < b->tab_index; });
  return order;
}

namespace {

// Compares every pair once. Two controls with empty names count as duplicates too.
Status check_unique(const WindowDescription& d) {
  for (std::size_t i = 0; i < d.controls.size(); ++i)
    for (std::size_t j = i + 1; j < d.controls.size(); ++j)
      if (d.controls[i].name == d.controls[j].name)
        return fail("two controls are named " + std::string(d.controls[i].name));
  return Status::success();
}

// Reads the window's units and font, so both must be set before the first control is made. Name,
// caption and bindings remain views into the description, which has to outlive the window.
std::unique_ptr<Control> make_control(const ControlRecord& r, const Window& w) {
  auto c = std::make_unique<Control>();
  const Units u = w.settings.units;
  c->name = r.name;
  c->number = r.number;
  c->kind = r.kind;
  // Each length is converted by itself and the fraction dropped: left 100 and width 100 twips
  // become 6 and 6 pixels.
  c->bounds = {to_pixels(u, r.left), to_pixels(u, r.top), to_pixels(u, r.width), to_pixels(u, r.height)};
  c->tab_index = r.tab_index;
  c->hidden = r.hidden;
  c->caption = r.caption;
  c->own_font = r.font.has_value();
  c->font = r.font.value_or(w.font);
  c->text_color = r.text_color.value_or(colors::window_text);
  c->bindings = r.events;
  return c;
}

// Without stored data or a reader the picture stays empty and no error is recorded.
void load_picture(Control& c, const ControlRecord& r, const BuildContext& ctx, std::vector<std::string>& media_errors) {
  if (r.picture.empty() || !ctx.read_picture) return;
  auto image = ctx.read_picture(r.picture);
  if (image)
    c.picture = std::move(image).value();
  else
    media_errors.push_back(std::string(c.name) + ": " + image.error());
}

}  // namespace

Result<std::unique_ptr<Window>> build_window(const WindowDescription& d, const BuildContext& ctx) {
  if (auto s = check_unique(d); !s.ok()) return fail(s.error());
  auto w = std::make_unique<Window>();
  const WindowSettings& ws = d.window;
  w->settings = ws;
  w->name = ws.name;
  w->title = std::string(ws.caption);
  w->font = ws.font;
  w->background = ws.background;
  w->client = {to_pixels(ws.units, ws.client_width), to_pixels(ws.units, ws.client_height)};
  w->outer = {to_pixels(ws.units, ws.outer_width), to_pixels(ws.units, ws.outer_height)};
  if (!ws.icon.empty() && ctx.read_icon) {
    auto icon = ctx.read_icon(ws.icon);
    if (icon)
      w->icon = std::move(icon).value();
    else
      w->media_errors.push_back(std::string(ws.name) + " icon: " + icon.error());
  }
  for (const ControlRecord& r : d.controls) {
    // Checked first because windowless(), is_container() and the build hook below all go through
    // the class pointer.
    if (r.kind == nullptr) return fail(std::string(r.name) + " has no control class");
    auto c = make_control(r, *w);
    if (!r.container.empty()) {
      // The current control is not in the list yet, so one that names itself or a later control as
      // its container is refused.
      Control* parent = w->find(r.container);
      if (parent == nullptr || !parent->is_container())
        return fail(std::string(r.name) +
                    " names a container that is not an earlier frame: " + std::string(r.container));
      c->parent = parent;
      // The raw pointer stays good when the owning pointer is moved into the list below, as the
      // control itself does not move.
      parent->children.push_back(c.get());
    }
    load_picture(*c, r, ctx, w->media_errors);
    // The class's hook runs last, when parent, font and picture are already in place for it to
    // use.
    if (r.kind->build != nullptr) r.kind->build(*c, r, ctx, w->media_errors);
    w->controls.push_back(std::move(c));
  }
  return w;
}

namespace {

constexpr std::pair<Event, std::string_view> kConventionEvents[] = {{Event::click, "Click"},
                                                                    {Event::mouse_move, "MouseMove"}};
constexpr std::pair<Event, std::string_view> kDescriptionEvents[] = {{Event::click, "OnClick"},
                                                                     {Event::mouse_move, "OnMouseMove"}};

}  // namespace

std::vector<std::string> bind_by_convention(Window& window, const HandlerTable& handlers) {
  std::vector<std::string> bound;
  auto bind = [&](std::string_view owner, EventHandler& slot, std::string_view event) {
    // For example, control "btnSim" and event "Click" look up "btnSim_Click". A name missing from
    // the table leaves the slot as it was.
    const std::string name = std::string(owner) + "_" + std::string(event);
    if (auto it = handlers.find(name); it != handlers.end()) {
      slot = it->second;
      bound.push_back(name);
    }
  };
  for (const auto& [event, event_name] : kConventionEvents)
    bind("Form", event == Event::click ? window.on_click : window.on_mouse_move, event_name);
  for (const auto& c : window.controls)
    for (const auto& [event, event_name] : kConventionEvents) bind(c->name, *c->handler(event), event_name);
  return bound;
}

// Stops at the first bad binding, and those attached before it stay attached. If a control binds
// the same event twice, the later one wins.
Status bind_from_description(Window& window, const HandlerTable& handlers) {
  for (const auto& c : window.controls)
    for (const EventBinding& b : c->bindings) {
      const auto event = std::find_if(std::begin(kDescriptionEvents), std::end(kDescriptionEvents),
                                      [&](const auto& e) { return e.second == b.event; });
      if (event == std::end(kDescriptionEvents))
        return fail(std::string(c->name) + " binds an unknown event " + std::string(b.event));
      const auto h = handlers.find(b.handler);
      if (h == handlers.end()) return fail(std::string(c->name) + " names a missing handler " + std::string(b.handler));
      *c->handler(event->first) = h->second;
    }
  return Status::success();
}

}  // namespace forms
