#pragma once

#include <string>

namespace korvel {

// The scope under which a record announces changes of one piece of content.
inline std::string IdScope(int id) { return std::to_string(id); }
// The scope under which it announces that a group has other members now.
inline std::string RefreshScope(int groupId) { return "Refresh" + IdScope(groupId); }

}  // namespace korvel
