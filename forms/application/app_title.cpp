// Deriving the application title from the program file's path.
#include "forms/application/app_title.h"

#include <cctype>

namespace forms {

std::string application_title(std::string_view program_path) {
  const std::size_t slash = program_path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  std::string title(name);
  for (std::size_t i = 1; i < title.size(); ++i)
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  return title;
}

}  // namespace forms
