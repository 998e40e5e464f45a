// Leaving to the console's menu program, which only the handheld has.
#include <unistd.h>

#include <vector>

#include "platform/internal.h"

namespace platform {
namespace {

// The pointers borrow the strings in `arguments`, which must outlive the call, and execv needs the
// closing null. It returns only on failure.
int ReplaceProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return execv(program.c_str(), argv.data());
}

}  // namespace

bool StartConsoleMenu() {
  if (!IsHandheld()) return false;
  return LaunchConsoleMenu();
}

// Has no handheld check of its own; StartConsoleMenu makes it. If the directory can't be entered,
// nothing is executed, yet the result is still true.
bool LaunchConsoleMenu() {
  const ConsoleMenu& menu = detail::S().consoleMenu;
  if (chdir(menu.directory.c_str()) != 0) return true;
  const ExecFunction& exec = detail::S().exec ? detail::S().exec : ExecFunction(ReplaceProcess);
  exec(menu.program, {menu.program});
  return true;  // only reached when the exec failed
}

void SetConsoleMenu(const ConsoleMenu& menu) { detail::S().consoleMenu = menu; }

const ConsoleMenu& CurrentConsoleMenu() { return detail::S().consoleMenu; }

// Passing an empty function brings the real execv back.
void SetExec(ExecFunction exec) { detail::S().exec = std::move(exec); }

}  // namespace platform
