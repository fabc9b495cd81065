// What a bitmap button's kind gives it besides its glyph: the default role
// (Enter), the cancel role (Escape) and the result recorded when it is clicked.
#pragma once

#include "forms/model/description.h"

namespace forms {

// Dialog results, the desktop's numbers.
enum ModalResult : int { mr_none = 0, mr_ok = 1, mr_cancel = 2, mr_yes = 6, mr_no = 7 };

struct ButtonRoles {
  bool is_default = false;
  bool is_cancel = false;
  int modal_result = mr_none;
};

constexpr ButtonRoles roles_of(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::yes:
      return {true, false, mr_yes};
    case ButtonKind::no:
      return {false, true, mr_no};
    case ButtonKind::custom:
      break;
  }
  return {};
}

}  // namespace forms
