/*
 * Finds the running executable through /proc/self/exe, then looks for data and helpers beside it
 * and after that in the installed layout one level up, testing the disk anew on each call.
 */
#include "platform/core/ProgramPaths.h"

#include <unistd.h>

#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::string programDirectory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

std::string dataDirectory(std::string_view sub) {
  const fs::path bin = programDirectory();
  const fs::path candidates[] = {bin / "assets" / sub, (bin.parent_path() / "share" / "seaside" / sub).lexically_normal()};
  std::error_code ec;
  for (const fs::path& c : candidates)
    if (fs::is_directory(c, ec)) return c.string();
  return candidates[0].string();
}

std::string helperProgram(std::string_view name) {
  const fs::path bin = programDirectory();
  // With an empty folder, bin / name would be a relative path and could match a file in the
  // current directory.
  if (bin.empty()) return "";
  for (const fs::path& c : {bin / name, (bin.parent_path() / "libexec" / "seaside" / name).lexically_normal()})
    if (::access(c.c_str(), X_OK) == 0) return c.string();
  return "";
}

}  // namespace platform
